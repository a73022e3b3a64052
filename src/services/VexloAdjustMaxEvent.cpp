/*
 * Keeps start and advert counters in the persistent store and turns their milestones into
 * attribution events. OnCreate does the start's bookkeeping first, then subscribes to paid advert
 * revenue; from then on OnRevenuePaid handles each payment. The stored keys carry the state
 * between runs, so changing one restarts its count.
 */
#include "services/VexloAdjustMaxEvent.h"

#include <chrono>
#include <optional>
#include <string>

#include "platform/core/Engine.h"
#include "platform/log/Log.h"
#include "platform/store/KeyValueStore.h"
#include "services/Attribution.h"
#include "services/DateText.h"
#include "services/VexloMax.h"

namespace game {

using engine::Log;

namespace {

// The stored moment, or nothing when it is absent or unreadable (logged).
std::optional<std::chrono::system_clock::time_point> StoredDate(const engine::KeyValueStore& store,
                                                                const char* key) {
    if (!store.HasKey(key)) return std::nullopt;
    const std::string text = store.GetString(key);
    auto moment = ParseDateText(text);
    if (!moment) Log::Error("VexloAdjustMaxEvent: \"{}\" holds no date; it counts as absent", key);
    return moment;
}

}  // namespace

void VexloAdjustMaxEvent::OnCreate() {
    // One per run: the start scene loaded again later is no new start.
    if (subscribed_) {
        Log::Info("Ignoring duplicate adjust max subscription");
        return;
    }
    engine::KeyValueStore& store = engine().store();
    // The engine's "now", so that a run with a set moment (--utc, a replay) counts the same days.
    const std::chrono::system_clock::time_point now = engine().utc().Now();
    const std::string nowText = DateText(now);

    // A readable first date is never rewritten. An unreadable one takes the other branch, which
    // starts over from today.
    if (const auto first = StoredDate(store, "dateFirstCo")) {
        const int days = WholeDaysBetween(*first, now);
        for (const int day : {1, 3, 5, 7}) {
            const std::string key = "AdjustTokenRet" + std::to_string(day);
            // The day must match exactly: a first start on day 4 sends nothing, and a missed day 3
            // is not made up later. The stored key stops a second start on the same day from
            // sending the event again.
            if (days != day || store.HasKey(key)) continue;
            store.SetInt(key, day);
            Attribution::TrackEvent(engine(), "adjustTokenRet" + std::to_string(day));
        }
    } else {
        store.SetInt("playtime", 0);
        store.SetString("dateFirstCo", nowText);
    }

    // Read before `dateLastCo` is overwritten below; the other way round the gap would be zero at
    // every start.
    const auto last = StoredDate(store, "dateLastCo");
    const int daysSinceLast = last ? WholeDaysBetween(*last, now) : 0;
    store.SetString("dateLastCo", nowText);

    // Counts from zero: the first start gives 0, the next with less than a whole day between gives
    // 1, then 2. A gap of one day or more returns it to 0.
    if (!store.HasKey("nbSession") || daysSinceLast >= 1) {
        store.SetInt("nbSession", 0);
    } else {
        store.SetInt("nbSession", store.GetInt("nbSession") + 1);
    }
    if (!store.HasKey("nbRV")) store.SetInt("nbRV", 0);
    store.SetInt("sessionLenght", 0);

    subscribed_ = this;
    // The callback holds a handle, not a bare pointer, and tests it before use.
    engine::Handle<VexloAdjustMaxEvent> self = this;
    VexloMax::onAdRevenuePaid.Subscribe(*this, [self](const AdRevenue& revenue) {
        if (self) self->OnRevenuePaid(revenue);
    });
}

void VexloAdjustMaxEvent::OnRevenuePaid(const AdRevenue& revenue) {
    if (revenue.format == "INTER") Attribution::TrackEvent(engine(), "adjustEventInterID");
    if (revenue.format == "REWARDED") {
        engine::KeyValueStore& store = engine().store();
        const int watched = store.GetInt("nbRV") + 1;
        store.SetInt("nbRV", watched);
        Attribution::TrackEvent(engine(), "adjustEventRewardedID");
        // Every fifth rewarded advert up to the 25th is a milestone: 5 sends nbRV1Token, 10 sends
        // nbRV2Token, 25 sends nbRV5Token; 7 and 30 send none.
        if (watched % 5 == 0 && watched <= 25)
            Attribution::TrackEvent(engine(), "nbRV" + std::to_string(watched / 5) + "Token");
    }
    // Revenue is passed on for every format, including those that match neither test above.
    Attribution::TrackRevenue(engine(), revenue);
}

}  // namespace game
