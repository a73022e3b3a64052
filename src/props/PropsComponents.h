#pragma once

namespace game {

// Registers the grabbable objects by the names scene files use; called once at start.
void RegisterPropsComponents();

}  // namespace game
