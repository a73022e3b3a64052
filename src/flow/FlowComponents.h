#pragma once

namespace game {

// Registers the level controller and the start-up sequencer by the names scene files use; called
// once at start.
void RegisterFlowComponents();

}  // namespace game
