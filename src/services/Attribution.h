#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace engine {
class Engine;
}

namespace game {

struct AdRevenue;

// The attribution service's event tracking. Each event's token is a setting; the local event
// log and `trackedEvents` name the setting, never the token.
class Attribution {
  public:
    // Tracks the event whose token the setting `tokenSetting` holds; an unset one is not tracked.
    static void TrackEvent(engine::Engine& engine, std::string_view tokenSetting);
    static void TrackRevenue(engine::Engine& engine, const AdRevenue& revenue);
    // The events tracked while the engine runs.
    static const std::vector<std::string>& trackedEvents();
    static void Clear();
};

}  // namespace game
