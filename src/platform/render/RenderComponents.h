#pragma once

namespace engine {

// Registers the renderer's component types by name, for scene files and templates.
void RegisterRenderComponents();

}  // namespace engine
