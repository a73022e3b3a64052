#pragma once

namespace game {

// Registers the hero and its hands' animation by the names scene files use; called once at start.
void RegisterHeroComponents();

}  // namespace game
