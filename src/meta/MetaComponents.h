#pragma once

namespace game {

// Registers the meta game's components (wallet bursts, guidance, skins and their shop, level
// pickups, win-panel rewards) by the names scene files use; called once at start.
void RegisterMetaComponents();

}  // namespace game
