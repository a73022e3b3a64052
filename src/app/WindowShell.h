#pragma once

#include <string>

namespace app {

struct WindowRun {
    std::string size = "540x960";  // WxH
    long frames = -1;              // -1: until the window is closed
    std::string screenshot;        // PNG written after the last frame
    std::string storePath;
};

// Plays in a window: the engine on the real clock with the window, audio, haptics, renderer and UI,
// on the demo scene. With a screenshot the clock is fixed, so the picture repeats exactly.
// Returns the process exit code.
int RunWindowed(const WindowRun& run);

}  // namespace app
