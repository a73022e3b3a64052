/*
 * Ties the service components to the names scene files use. Each entry pairs a name with a class,
 * its fields with data members and its operations with methods. The names are plain strings that
 * the compiler cannot check against content, so renaming one here means renaming it in the scenes
 * too.
 */
#include "services/ServicesComponents.h"

#include "platform/core/ComponentRegistry.h"
#include "services/CrosspromoHandler.h"
#include "services/GA_ButtonAdHandler.h"
#include "services/GA_ButtonHandler.h"
#include "services/GameAnalyticsManager.h"
#include "services/InMenuAdUnit.h"
#include "services/VexloAdjustMaxEvent.h"
#include "services/VexloFirebaseMaxEvent.h"
#include "services/VexloGdpr.h"
#include "services/VexloManager.h"

namespace game {

void RegisterServicesComponents() {
    engine::ComponentRegistry& registry = engine::ComponentRegistry::Global();
    registry.Enum<AdType>({{"RewardedVideo", AdType::RewardedVideo}});
    // Of this component's data only the flush interval is registered; the event names and the
    // timer keep their initial values from the class unless code changes them.
    registry.Register<GameAnalyticsManager>("GameAnalyticsManager")
        .Field("Check_UnSended_Events_rateTime",
               &GameAnalyticsManager::Check_UnSended_Events_rateTime)
        .Operation("FireAllEvents", &GameAnalyticsManager::FireAllEvents)
        .Operation("LogStartTheGame", &GameAnalyticsManager::LogStartTheGame);
    registry.Register<CrosspromoHandler>("CrosspromoHandler")
        .Operation("PlayCrosspromo", &CrosspromoHandler::PlayCrosspromo);
    registry.Register<VexloManager>("VexloManager")
        .Field("amazonWaitTimer", &VexloManager::amazonWaitTimer)
        .Field("useAmazonAds", &VexloManager::useAmazonAds)
        .Operation("RecommendToAFriend", &VexloManager::RecommendToAFriend);
    registry.Register<VexloGdpr>("VexloGdpr")
        .Field("panel", &VexloGdpr::panel)
        .Operation("ShowGDPR", &VexloGdpr::ShowGDPR)
        .Operation("Accept", &VexloGdpr::Accept)
        .Operation("Refuse", &VexloGdpr::Refuse);
    registry.Register<VexloAdjustMaxEvent>("VexloAdjustMaxEvent");
    // Registered by name alone: the touch count and last position are private run-time state, with
    // nothing to author.
    registry.Register<InMenuAdUnit>("InMenuAdUnit");
    registry.Register<VexloFirebaseMaxEvent>("VexloFirebaseMaxEvent");
    registry.Register<GA_ButtonHandler>("GA_ButtonHandler")
        .Field("DesigneEvent", &GA_ButtonHandler::DesigneEvent)
        .Field("IgnoreValueEvent", &GA_ButtonHandler::IgnoreValueEvent)
        .Field("ValueEvent", &GA_ButtonHandler::ValueEvent);
    // A separate component from GA_ButtonHandler, with an advert type where that one has an event
    // and its values.
    registry.Register<GA_ButtonAdHandler>("GA_ButtonAdHandler")
        .Field("gAAdType", &GA_ButtonAdHandler::gAAdType);
}

}  // namespace game
