#pragma once

namespace game {

// Registers the remote value registry, the variant components, the feature switches, the
// advert placement variant and the game-version manager by the names scene files use; called
// once at start.
void RegisterRemoteComponents();

}  // namespace game
