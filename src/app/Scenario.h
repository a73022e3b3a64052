#pragma once

#include <glm/vec2.hpp>
#include <istream>
#include <optional>
#include <string>
#include <vector>

#include "platform/core/Engine.h"
#include "platform/core/EngineSystem.h"
#include "platform/input/Pointer.h"

namespace app {

// A scripted run: pointer and key events at frame numbers or game times, fed to the engine's
// pointer and keyboard at the start of the frame they are due, and the names of the objects
// whose fields the state dump writes. The format is described in README.md.
class Scenario : public engine::EngineSystem {
  public:
    struct PointerStep {
        bool atTime = false;  // `at` is seconds of game time, else a frame number from 1
        double at = 0.0;
        engine::Pointer::EventKind kind = engine::Pointer::EventKind::Press;
        glm::vec2 position{0.0f};
        // A key pressed (`keyDown`) or released instead of a pointer event; 0 for none.
        char key = 0;
        bool keyDown = false;
    };

    // Lines that cannot be read are reported (file and line) and skipped.
    static Scenario Parse(std::istream& input, const std::string& sourceName);
    // None, reported, when `path` is not a regular file that can be read, or holds more than a
    // person writes (kMaxBytes).
    static std::optional<Scenario> Load(const std::string& path);
    static constexpr std::size_t kMaxBytes = std::size_t{1} << 20;

    void Attach(engine::Engine& engine) { engine_ = &engine; }
    void BeginFrame() override;

    const std::vector<PointerStep>& steps() const { return steps_; }
    const std::vector<std::string>& dumpedObjects() const { return dumpedObjects_; }

  private:
    // Moves `next` past the steps of `order` due by `now`, adding them to due_.
    void TakeDue(const std::vector<std::size_t>& order, std::size_t& next, double now);

    std::vector<PointerStep> steps_;  // in file order
    std::vector<std::string> dumpedObjects_;
    // Indices of the steps at frame numbers and of those at game times, each sorted by when
    // they fall due (file order among equals), and how far each has been played: a frame looks
    // only at the steps it delivers.
    std::vector<std::size_t> byFrame_, byTime_;
    std::size_t nextByFrame_ = 0, nextByTime_ = 0;
    std::vector<std::size_t> due_;  // this frame's, kept for its capacity
    double previousFrameTime_ = 0.0;
    engine::Engine* engine_ = nullptr;
};

}  // namespace app
