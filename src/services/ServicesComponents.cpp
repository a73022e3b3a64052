/*
 * Registers service components with the engine's global registry under text names, two of them
 * with a field or an operation exposed as well.
 */
#include "services/ServicesComponents.h"

#include "platform/core/ComponentRegistry.h"
#include "services/CrosspromoHandler.h"
#include "services/GameAnalyticsManager.h"
#include "services/RewardedAdOverlay.h"
#include "services/VexloManager.h"

namespace game {

void RegisterServicesComponents() {
    engine::ComponentRegistry& registry = engine::ComponentRegistry::Global();
    registry.Register<GameAnalyticsManager>("GameAnalyticsManager");
    registry.Register<CrosspromoHandler>("CrosspromoHandler");
    // The text names are independent of the C++ ones: renaming a member leaves its registered name
    // as it was.
    registry.Register<VexloManager>("VexloManager")
        .Field("amazonWaitTimer", &VexloManager::amazonWaitTimer);
    registry.Register<RewardedAdOverlay>("RewardedAdOverlay")
        .Field("secondsLeft", &RewardedAdOverlay::secondsLeft)
        .Operation("Skip", &RewardedAdOverlay::Skip);
}

}  // namespace game
