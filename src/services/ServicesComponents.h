#pragma once

namespace game {

// Registers the analytics manager and the cross-promotion handler by the names scene files use;
// called once at start.
void RegisterServicesComponents();

}  // namespace game
