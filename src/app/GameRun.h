#pragma once

#include <string>
#include <vector>

namespace app {

// What one run of the game is asked to do, as the command line gives it.
struct GameRun {
    bool headless = false;
    long frames = -1;  // -1: until the window is closed
    std::string dataDir = "out/data";
    std::string contentDir = "content";
    std::string scene;  // empty: the world the saved progress names
    std::string scriptPath, dumpPath;
    std::vector<std::string> storeSeeds, remoteSeeds;
    std::string windowSize = "540x960";  // WxH
    std::string screenshot;              // PNG written after the last frame
};

// Sets the engine up once for both modes: settings, component registration, tweens, HTTP,
// physics, scenes, the scenario, seeded values and the first scene. The window run adds the
// window, audio, haptics, renderer and UI overlay on the real clock; headless runs and runs that
// take a screenshot keep the fixed clock, so their frames repeat exactly. Returns the process
// exit code.
int RunGame(const GameRun& run);

}  // namespace app
