#pragma once

namespace game {

// Registers the weapons that enemies and bosses fire, and their projectiles, by the names
// scene files use; called once at start.
void RegisterWeaponsComponents();

}  // namespace game
