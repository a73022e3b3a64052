#pragma once

namespace game {

// Registers enemies, their stop groups and bosses by the names scene files use; called once at
// start.
void RegisterEnemiesComponents();

}  // namespace game
