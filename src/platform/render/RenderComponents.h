#pragma once

#include <string>

namespace engine {

// Registers the renderer's component types and their fields by name, for scene files and
// templates.
void RegisterRenderComponents();

// Registers the asset kinds renderer fields name, read from the content folder: "material"
// (materials/<name>.json), "texture" (textures/<name>.png, named by materials) and "model"
// (models/<name>.json, composite models). A missing or malformed file is logged with its path
// and loads as nothing.
void RegisterRenderAssets(const std::string& contentDirectory);

}  // namespace engine
