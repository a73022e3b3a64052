#pragma once

#include <chrono>

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "app/Scenario.h"
#include "platform/core/Engine.h"

namespace engine {
class RenderSystem;
struct WindowOptions;
}  // namespace engine

namespace app {

// The exit code of every mistake on the command line.
constexpr int kUsageError = 2;

// What one run of the game is asked to do, as the command line gives it.
struct GameRun {
    bool headless = false;
    long frames = -1;              // -1: until the window is closed
    std::string dataDir;           // the store, the user's settings; never empty (a usage error)
    std::string contentDir;        // the game's content; never empty
    std::string screenshotFolder;  // where F12 puts pictures; empty: the data folder's screenshots/
    std::string scene;             // empty: the world the saved progress names
    std::string scriptPath, dumpPath;
    std::string recordPath;  // the run is written down here (--record)
    std::string replayPath;  // a recording played again (--replay)
    std::vector<std::string> storeSeeds, remoteSeeds;
    std::string utc;                     // "now", as 2027-01-03T12:00:00Z; empty: the system clock
    std::string windowSize = "540x960";  // WxH
    std::string screenshot;              // PNG written after the last frame
    std::optional<uint32_t> seed;        // the random source's; else chosen by the clock in use
    bool bot = false;                    // the autoplay bot plays
    bool fixedClock = false;             // a window on the fixed clock, as headless runs
    int botLevels = 1;                   // levels it wins in a row
    int botRetries = 0;                  // times a lost level is played again before it gives up
    bool botTakesBossOffer = false;      // it takes the special-world offer after a boss
    bool pinCores = false;               // the software rasterizer's threads each keep to a core
    // The remote values and geolocation URLs are not asked: their answers come at frames a
    // replay cannot repeat (a run recorded from its start, or a replay).
    bool offline = false;
};

// The set-up both modes share, on an engine that has its window systems (if any) already:
// settings, component registration, tweens, HTTP, physics, scenes, the scenario, seeded values,
// (`run.scriptPath` read already) and the first scene, loaded at the end of the next frame. False,
// logged, when that scene cannot be opened.
bool StartGame(engine::Engine& engine, const GameRun& run, Scenario scenario = {});
// The data folder's file of remote values.
std::string RemoteValuesFile(const std::string& dataDir);

// The log file of one run in the data folder, beside those of the runs before.
class RunLog {
  public:
    static constexpr int kRunsKept = 5;
    explicit RunLog(const std::string& dataDir);
    ~RunLog();
    RunLog(const RunLog&) = delete;
    RunLog& operator=(const RunLog&) = delete;
};

class AutoPlayBot;
class RunRecorder;

#ifdef __EMSCRIPTEN__
inline constexpr bool kWebPage = true;
#else
inline constexpr bool kWebPage = false;
#endif

// One run from its start to its end: the log, the engine with its systems, the first scene and
// the bot. A program plays it through (Play); a page steps it once an animation frame instead.
class PlayingRun {
  public:
    // `scenario` gives a replay its clock and its start.
    PlayingRun(const GameRun& run, const Scenario& scenario);
    PlayingRun(const PlayingRun&) = delete;
    PlayingRun& operator=(const PlayingRun&) = delete;

    // Adds the window systems and starts the game; the exit code of a run that cannot start
    // (kUsageError for an unknown scene, 1 otherwise), 0 when it is ready for its first frame.
    int Start(Scenario scenario, const engine::WindowOptions& windowOptions);
    // Plays every frame the run is asked for.
    void Play();
    // Plays one frame; false, without playing, once the run is over.
    bool StepFrame();
    // Reports the frames played, writes the screenshot's check and the dump; the exit code.
    int Finish();

    engine::Engine& engine() { return engine_; }
    const AutoPlayBot* bot() const { return bot_; }

  private:
    // The engine's set-up; settles the run's seed.
    engine::EngineConfig Config(const Scenario& scenario);
    // Keeps the run for --record, F9 and the settings panel's switch; no recorder for a replay,
    // a screenshot or the page.
    void AddRecorder();
    // A played window (not a replay, a screenshot or the page) keeps its run for F9 and the
    // settings panel's switch.
    bool RecordsWindow() const;

    // Start-up, from which the first frame drawn is timed.
    std::chrono::steady_clock::time_point started_ = std::chrono::steady_clock::now();
    GameRun run_;
    RunLog log_;
    engine::Engine engine_;
    engine::RenderSystem* renderer_ = nullptr;
    AutoPlayBot* bot_ = nullptr;
    RunRecorder* recorder_ = nullptr;
    bool pictureWritten_ = false;
};

// Plays one run: headless, or in a window with audio, haptics, renderer and UI overlay on the real
// clock (a screenshot keeps the fixed clock, so the picture repeats exactly), then writes the
// dump. Returns the process exit code: kUsageError for a mistake on the command line (logged,
// before anything runs), 1 for a run that failed, 0 otherwise.
int RunGame(const GameRun& run);

}  // namespace app
