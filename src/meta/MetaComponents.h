#pragma once

namespace game {

// Registers the skin rewards placed in levels by the names scene files use; called once at start.
void RegisterMetaComponents();

}  // namespace game
