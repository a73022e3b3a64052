#pragma once

namespace game {

// Registers the web ball and the ropes by the names scene files use; called once at start.
void RegisterWebsComponents();

}  // namespace game
