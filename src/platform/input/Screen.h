#pragma once

namespace engine {

// Size of the game's drawing surface in pixels (the window, or the headless screen).
struct Screen {
    int width = 540;
    int height = 960;
};

}  // namespace engine
