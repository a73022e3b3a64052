/*
 * Records attribution events and advert revenue as service events in the analytics log. The names
 * of tracked events are also kept in a list that belongs to the current engine, which
 * trackedEvents reads and Clear empties; revenue goes to the log only.
 */
#include "services/Attribution.h"

#include <fmt/format.h>

#include "platform/core/Engine.h"
#include "platform/log/Log.h"
#include "services/Settings.h"
#include "services/VexloAnalytics.h"
#include "services/VexloMax.h"

namespace game {

namespace {
struct TrackedEvents {
    std::vector<std::string> settings;
};
}  // namespace

const std::vector<std::string>& Attribution::trackedEvents() {
    return engine::CurrentEngineState<TrackedEvents>().settings;
}

void Attribution::Clear() {
    engine::CurrentEngineState<TrackedEvents>().settings.clear();
}

void Attribution::TrackEvent(engine::Engine& engine, std::string_view tokenSetting) {
    // The token is read only to see that it is set; from here on the setting's name stands for the
    // event.
    if (Settings::Get(tokenSetting).empty()) {
        engine::Log::Warning("Attribution: the setting {} holds no token; the event is not tracked",
                             tokenSetting);
        return;
    }
    // The name is copied into the list as a string, so the caller's view need not outlive the
    // call.
    engine::CurrentEngineState<TrackedEvents>().settings.emplace_back(tokenSetting);
    VexloAnalytics::NewServiceEvent(engine, "attribution", tokenSetting);
}

void Attribution::TrackRevenue(engine::Engine& engine, const AdRevenue& revenue) {
    VexloAnalytics::NewServiceEvent(engine, "attribution", "revenue",
                                    {{"source", "mediation_sdk"},
                                     {"currency", "USD"},
                                     {"revenue", fmt::format("{}", revenue.revenue)},
                                     {"network", revenue.network},
                                     {"unit", revenue.unit},
                                     {"placement", revenue.placement}});
}

}  // namespace game
