#pragma once

#include <string>

#include "platform/core/Engine.h"

namespace app {

// Registers every engine and game component type by the names scene files use, with the asset
// kinds read from `contentDirectory`. Called once at start, before any scene is loaded.
void RegisterGameComponents(const std::string& contentDirectory);

// Loads the first scene at the end of the frame: `scene` by name, or with no name the start
// scene (build index 0), which loads the world the saved progress names behind its loading bar.
// Answers false, with a logged error naming the build's scenes, when there is no scene manager or
// `scene` is not in its list.
bool OpenFirstScene(engine::Engine& engine, const std::string& scene);

}  // namespace app
