#pragma once

namespace game {

// Registers hostages, civilians to catch and the points webs aim at on them by the names scene
// files use; called once at start.
void RegisterPeopleComponents();

}  // namespace game
