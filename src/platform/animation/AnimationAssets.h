#pragma once

#include <string>

namespace engine {

// Registers the asset kinds animation fields name, read from the content folder: "controller"
// (animation/controllers/<name>.json, with the clips it names from animation/clips) and "clip"
// (animation/clips/<name>.json). A missing file is logged with its path and loads as nothing; a
// malformed one is logged and loads as far as it can be read.
void RegisterAnimationAssets(const std::string& contentDirectory);

}  // namespace engine
