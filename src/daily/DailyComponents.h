#pragma once

namespace game {

// Registers the daily features' component types and enumerations with the engine.
void RegisterDailyComponents();

}  // namespace game
