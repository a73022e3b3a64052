/*
 * Starts from the struct's defaults and walks a table that pairs each setting name with a pointer
 * to the bool member it controls. A new switch needs a row in this table as well as its field, or
 * the settings cannot change it.
 */
#include "services/VexloSettings.h"

#include "services/Settings.h"

namespace game {

VexloSettings VexloSettings::Load() {
    VexloSettings settings;
    const std::pair<const char*, bool VexloSettings::*> switches[] = {
        {"useMax", &VexloSettings::useMax},
        {"useOgury", &VexloSettings::useOgury},
        {"useOguryGdpr", &VexloSettings::useOguryGdpr},
        {"usePublisherGdpr", &VexloSettings::usePublisherGdpr},
        {"useFacebook", &VexloSettings::useFacebook},
        {"useGameAnalytics", &VexloSettings::useGameAnalytics},
        {"useATTPopup", &VexloSettings::useATTPopup},
        {"usePushNotifications", &VexloSettings::usePushNotifications},
        {"playLocalVideos", &VexloSettings::playLocalVideos},
        {"playRemoteVideos", &VexloSettings::playRemoteVideos},
    };
    for (const auto& [name, field] : switches) {
        const std::string value = Settings::Get(name);
        // An unset switch keeps its default, and a set one is on only for "1": useMax set to
        // "true" is turned off.
        if (!value.empty()) settings.*field = value == "1";
    }
    return settings;
}

}  // namespace game
