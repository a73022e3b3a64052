#pragma once

namespace engine {

// Registers the UI component types by name, so scene files can name them. Idempotent.
void RegisterUiComponents();

}  // namespace engine
