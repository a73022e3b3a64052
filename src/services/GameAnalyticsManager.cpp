/*
 * Passes game events on to VexloAnalytics from a single instance. Design and advert events go out
 * at once and are also noted in lists, while level progressions wait in a queue that OnUpdate
 * flushes at an interval.
 */
#include "services/GameAnalyticsManager.h"

#include <fmt/format.h>

#include "platform/core/Engine.h"
#include "platform/log/Log.h"
#include "services/VexloAnalytics.h"

namespace game {

using engine::Log;

void GameAnalyticsManager::AddProgression(LevelProgression progression) {
    v_LevelsProgressions().push_back(std::move(progression));
}

void GameAnalyticsManager::OnCreate() {
    // A second manager removes its own object here, before it announces the services or replaces
    // the first one.
    if (Instance) {
        engine().Destroy(gameObject());
        return;
    }
    VexloAnalytics::NewServiceEvent(engine(), "analytics", "initialised");
    VexloAnalytics::NewServiceEvent(engine(), "social", "activated");
    Instance = this;
    // Only a root object is kept across scene loads by this call; under a parent, its lifetime
    // follows that parent.
    if (!gameObject().parent()) engine().DontDestroyOnLoad(gameObject());
}

void GameAnalyticsManager::OnStart() {
    Invoke("LogStartTheGame", 0.5f);
}

void GameAnalyticsManager::LogStartTheGame() {
    VexloAnalytics::NewServiceEvent(engine(), "social", startTheGameEvent);
}

void GameAnalyticsManager::OnUpdate() {
    // Unscaled time keeps the flushes coming while the game's time scale is zero.
    time += engine().time().unscaledDeltaTime();
    if (time <= Check_UnSended_Events_rateTime) return;
    FireAllEvents();
    time = 0.0f;
}

void GameAnalyticsManager::FireAllEvents() {
    // Indexed by a progression's state: 0, 1 or 2.
    static const char* const kStatus[] = {"Start", "Complete", "Fail"};
    // Taken first: a record queued while these are sent waits for the next flush.
    const std::vector<LevelProgression> queued = std::exchange(v_LevelsProgressions(), {});
    for (const LevelProgression& progression : queued) {
        // A state outside the table is skipped for good, as the queue has already been emptied.
        if (progression.state < 0 || progression.state > 2) continue;
        VexloAnalytics::NewProgressionEvent(engine(), kStatus[progression.state],
                                            progression.v_LevelName);
        Log::Info("VexloAnalytic : Send {} Event", kStatus[progression.state]);
    }
}

void GameAnalyticsManager::PushDesigneEvent(const std::string& DesigneEvent,
                                            std::string_view value) {
    VexloAnalytics::NewDesignEvent(engine(), DesigneEvent, value);
    designEvents.push_back(DesigneEvent);
}

void GameAnalyticsManager::PushDesigneEvent(const std::string& DesigneEvent, float DesigneValue) {
    // The number travels as text, so 1.5 is sent as "1.5".
    PushDesigneEvent(DesigneEvent, fmt::format("{}", DesigneValue));
}

void GameAnalyticsManager::SendDesignEvent(const std::string& DesigneEvent) {
    // Without an instance the event is dropped silently.
    if (GameAnalyticsManager* analytics = Instance.Get()) analytics->PushDesigneEvent(DesigneEvent);
}

void GameAnalyticsManager::PushAdEvent(AdAction action, AdType type) {
    VexloAnalytics::NewAdEvent(engine(), static_cast<int>(action), static_cast<int>(type));
    adEvents.emplace_back(action, type);
}

}  // namespace game
