#pragma once

namespace game {

// Registers the HUD root and its elements by the names scene files use; called once at start.
void RegisterUiComponents();

}  // namespace game
