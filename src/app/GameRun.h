#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "app/Scenario.h"
#include "platform/core/Engine.h"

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
    std::vector<std::string> storeSeeds, remoteSeeds;
    std::string utc;                     // "now", as 2027-01-03T12:00:00Z; empty: the system clock
    std::string windowSize = "540x960";  // WxH
    std::string screenshot;              // PNG written after the last frame
    std::optional<uint32_t> seed;        // the random source's; else chosen by the clock in use
    bool bot = false;                    // the autoplay bot plays
    int botLevels = 1;                   // levels it wins in a row
    int botRetries = 0;                  // times a lost level is played again before it gives up
    bool botTakesBossOffer = false;      // it takes the special-world offer after a boss
};

// The set-up both modes share, on an engine that has its window systems (if any) already:
// settings, component registration, tweens, HTTP, physics, scenes, the scenario, seeded values,
// (`run.scriptPath` read already) and the first scene, loaded at the end of the next frame. False,
// logged, when that scene cannot be opened.
bool StartGame(engine::Engine& engine, const GameRun& run, Scenario scenario = {});

// Plays one run: headless, or in a window with audio, haptics, renderer and UI overlay on the real
// clock (a screenshot keeps the fixed clock, so the picture repeats exactly), then writes the
// dump. Returns the process exit code: kUsageError for a mistake on the command line (logged,
// before anything runs), 1 for a run that failed, 0 otherwise.
int RunGame(const GameRun& run);

}  // namespace app
