#pragma once

namespace engine {
class Engine;
}

namespace app {

// The scene the window opens on until the game's own scenes replace it: lit primitives on a
// ground, a rope line between two posts, a looping particle burst, and a UI with a Chinese
// title, a filled bar and a button that bursts the sparks again.
void BuildDemoScene(engine::Engine& engine);

}  // namespace app
