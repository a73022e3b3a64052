#pragma once

namespace engine {

// Registers the UI component types, their fields and the names of their enumerations, so scene
// files can name them. Idempotent.
void RegisterUiComponents();

}  // namespace engine
