#pragma once

#include <glm/vec2.hpp>
#include <istream>
#include <string>
#include <vector>

#include "platform/core/Engine.h"
#include "platform/core/EngineSystem.h"
#include "platform/input/Pointer.h"

namespace app {

// A scripted run: pointer events at frame numbers or game times, fed to the engine's pointer
// at the start of the frame they are due, and the names of the objects whose fields the
// state dump writes. The format is described in README.md.
class Scenario : public engine::EngineSystem {
  public:
    struct PointerStep {
        bool atTime = false;  // `at` is seconds of game time, else a frame number from 1
        double at = 0.0;
        engine::Pointer::EventKind kind = engine::Pointer::EventKind::Press;
        glm::vec2 position{0.0f};
    };

    // Lines that cannot be read are reported (file and line) and skipped.
    static Scenario Parse(std::istream& input, const std::string& sourceName);
    // A file that cannot be opened is reported and gives an empty scenario.
    static Scenario Load(const std::string& path);

    void Attach(engine::Engine& engine) { engine_ = &engine; }
    void BeginFrame() override;

    const std::vector<PointerStep>& steps() const { return steps_; }
    const std::vector<std::string>& dumpedObjects() const { return dumpedObjects_; }

  private:
    std::vector<PointerStep> steps_;
    std::vector<std::string> dumpedObjects_;
    std::vector<bool> delivered_;
    double previousFrameTime_ = 0.0;
    engine::Engine* engine_ = nullptr;
};

}  // namespace app
