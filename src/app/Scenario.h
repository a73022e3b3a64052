#pragma once

#include <cstdint>
#include <glm/vec2.hpp>
#include <istream>
#include <map>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "platform/core/Engine.h"
#include "platform/core/EngineSystem.h"
#include "platform/input/Pointer.h"
#include "platform/input/Screen.h"
#include "platform/store/KeyValueStore.h"
#include "services/VexloRemoteConfig.h"

namespace app {

// A scripted run: pointer and key events at frame numbers or game times, fed to the engine's
// pointer and keyboard at the start of the frame they are due, and the names of the objects
// whose fields the state dump writes. A recorded run adds how it started and the steps of a
// wall clock's frames. The format is described in README.md.
class Scenario : public engine::EngineSystem {
  public:
    using StoreValues = std::map<std::string, engine::KeyValueStore::Value, std::less<>>;
    using Settings = std::map<std::string, std::string, std::less<>>;
    // How a recorded run started: what a replay needs to start the same way.
    struct Start {
        std::optional<uint32_t> seed;
        std::string utc;    // "now" at the first frame
        std::string scene;  // empty: the start scene
        // The run was played in a window of this size (its screen, and time effects for a
        // watching player); none: headless.
        std::optional<engine::Screen> window;
        // Every store key at the start; none when the file does not give the store.
        std::optional<StoreValues> store;
        game::VexloRemoteConfig::Values remote;  // the remote values in force at the start
        Settings settings;                       // the settings that change play
    };

    struct PointerStep {
        bool atTime = false;  // `at` is seconds of game time, else a frame number from 1
        double at = 0.0;
        engine::Pointer::EventKind kind = engine::Pointer::EventKind::Press;
        glm::vec2 position{0.0f};
        // A key pressed (`keyDown`) or released instead of a pointer event; 0 for none.
        char key = 0;
        bool keyDown = false;
    };

    // Lines that cannot be read are reported (file and line) and skipped; a recording
    // (`recording`) is read no further than its first such line (damagedLine()).
    static Scenario Parse(std::istream& input, const std::string& sourceName,
                          bool recording = false);
    // None, reported, when `path` is not a regular file that can be read, or holds more than a
    // person writes (kMaxBytes). A recording (`--replay`) may be larger (kMaxRecordingBytes) and
    // is refused whole when a line of it cannot be read.
    static std::optional<Scenario> Load(const std::string& path, bool recording = false);
    static constexpr std::size_t kMaxBytes = std::size_t{1} << 20;
    static constexpr std::size_t kMaxRecordingBytes = std::size_t{16} << 20;

    void Attach(engine::Engine& engine) { engine_ = &engine; }
    void BeginFrame() override;

    const std::vector<PointerStep>& steps() const { return steps_; }
    const std::vector<std::string>& dumpedObjects() const { return dumpedObjects_; }
    void AddDumpedObject(std::string name) { dumpedObjects_.push_back(std::move(name)); }
    const Start& start() const { return start_; }
    // The wall clock's frame steps of a recorded window, in microseconds, from frame 1.
    const std::vector<uint32_t>& clockSteps() const { return clockSteps_; }
    // The frame a recording ended after: its end line, else its last recorded frame (a
    // recording cut short); 0 for none.
    long lastFrame() const;
    // The first line that could not be read, 0 when every line could.
    int damagedLine() const { return damagedLine_; }

  private:
    // Moves `next` past the steps of `order` due by `now`, adding them to due_.
    void TakeDue(const std::vector<std::size_t>& order, std::size_t& next, double now);

    enum class Read { NotOne, Done, Damaged };
    // A line of a recorded run's start (its first word names what it gives).
    Read ReadStartLine(const std::string& first, std::istringstream& words);
    // A recorded run's frame steps from `frame` on, or its end after `frame`.
    Read ReadClockLine(long frame, const std::string& second, std::istringstream& words);

    std::vector<PointerStep> steps_;  // in file order
    std::vector<std::string> dumpedObjects_;
    Start start_;
    std::vector<uint32_t> clockSteps_;
    long endFrame_ = 0;
    int damagedLine_ = 0;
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
