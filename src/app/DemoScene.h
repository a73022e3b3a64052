#pragma once

namespace engine {
class Engine;
}

namespace app {

// The scene the window opens on until the game's own scenes replace it: lit primitives on a
// ground, a rope line between two posts and a looping particle burst.
void BuildDemoScene(engine::Engine& engine);

}  // namespace app
