#pragma once

#include <string>

namespace game {

// What the publisher services are told to use, read from the settings by name at start-up.
// A switch is on when its setting is "1". Keys, tokens and unit identifiers stay in the settings
// and are looked up where they are used (`Settings::Get`), so that none is copied into a log.
struct VexloSettings {
    std::string version = "2.7";
    bool useMax = true;
    bool useOgury = false;
    bool useOguryGdpr = false;
    bool usePublisherGdpr = true;
    bool useFacebook = false;
    bool useGameAnalytics = true;
    bool useATTPopup = false;
    bool usePushNotifications = false;
    bool playLocalVideos = false;
    bool playRemoteVideos = false;

    // The defaults above, with every switch the settings name replaced.
    static VexloSettings Load();
};

}  // namespace game
