/*
 * Serves as a local mediation service whose state belongs to the running engine. A rewarded advert
 * travels through that state: ShowRewarded stores the request and creates the overlay by its
 * registered name, and the overlay collects the request with TakeRewardedAdvert. While the overlay
 * is on record as showing, IsRewardedReady answers false and a second request fails;
 * RewardedAdvertClosed lifts that.
 */
#include "services/VexloMax.h"

#include <utility>

#include "platform/core/ComponentRegistry.h"
#include "platform/core/Engine.h"
#include "platform/log/Log.h"
#include "services/GameAnalyticsManager.h"
#include "services/Settings.h"
#include "services/VexloAnalytics.h"

namespace game {

using engine::Log;

namespace {

constexpr float kDefaultAdvertSeconds = 5.0f;

// Goes through the analytics manager when there is one and straight to the analytics service
// otherwise, so an event sent before the manager exists still goes out.
void SendDesignEvent(engine::Engine& engine, const std::string& event, const std::string& value) {
    if (GameAnalyticsManager* analytics = GameAnalyticsManager::Instance.Get()) {
        analytics->PushDesigneEvent(event, value);
    } else {
        VexloAnalytics::NewDesignEvent(engine, event, value);
    }
}

ConsentState ConsentFromSettings() {
    const std::string state = Settings::Get("consentState");
    if (state == "applies") return ConsentState::Applies;
    if (state == "doesNotApply") return ConsentState::DoesNotApply;
    // The match is exact, so "Applies" with a capital ends up here, while an unset value passes
    // without a message.
    if (!state.empty() && state != "unknown")
        Log::Error(
            "Settings: consentState is not applies, doesNotApply or unknown; it counts "
            "as unknown");
    return ConsentState::Unknown;
}

// The countdown's length: "rewardedAdSeconds", between 1 and 30 s.
float AdvertSeconds() {
    return Settings::GetNumberBetween("rewardedAdSeconds", 1.0f, 30.0f, kDefaultAdvertSeconds);
}

}  // namespace

void VexloMax::EarlySetup() {
    Log::Info("VexloMax : early set-up of the local mediation service");
}

void VexloMax::StartMediation() {
    onSdkInitialized.Raise(ConsentFromSettings());
}

void VexloMax::SetHasUserConsent(engine::Engine& engine, bool consent) {
    startUp().hasUserConsent = consent;
    VexloAnalytics::NewServiceEvent(engine, "consent", consent ? "given" : "refused",
                                    {{"ageRestricted", "0"}, {"doNotSell", "1"}});
}

void VexloMax::InitializeAds(engine::Engine& engine, bool preBidding) {
    startUp().adsInitialized = true;
    Log::Info("VexloMax : adverts start ({} pre-bidding)", preBidding ? "with" : "without");
    VexloAnalytics::NewServiceEvent(engine, "mediation", "InitializeAds",
                                    {{"preBidding", preBidding ? "1" : "0"}});
}

VexloMax::RewardedAdvert VexloMax::TakeRewardedAdvert(engine::Component& overlay) {
    // Recorded here as well as in ShowRewarded, because the overlay may call this while it is
    // still being added, before ShowRewarded has its address.
    startUp().showing = &overlay;
    // The exchange hands the request over once and leaves an empty one behind: a second call gets
    // no callback, and the state no longer holds what the callback captured.
    return std::exchange(startUp().asked, {});
}

void VexloMax::RewardedAdvertClosed(const engine::Component& overlay) {
    // Only the overlay on record clears the mark, so a late close from an earlier overlay does not
    // make a second advert ready over the current one.
    if (startUp().showing == &overlay) startUp().showing = nullptr;
}

VexloMax::StartUp& VexloMax::startUp() {
    return engine::CurrentEngineState<StartUp>();
}

bool VexloMax::IsRewardedReady() {
    // Unset means the shipped offline advert, which is always there.
    return Settings::Get("rewardedAdAvailable") != "0" && !startUp().showing;
}

void VexloMax::ShowRewarded(engine::Engine& engine, ResultAction result,
                            const std::string& placement, int value) {
    if (!IsRewardedReady()) {
        if (result) result("fail", placement, value);
        SendDesignEvent(engine, "RewardedNoAd" + placement, "NoAdReady");
        return;
    }
    const engine::ComponentType* overlay =
        engine::ComponentRegistry::Global().Find(kRewardedAdOverlay);
    // This is checked before any state changes or any object is created, so a failure here leaves
    // nothing to undo and a later request can still be tried.
    if (!overlay) {
        Log::Error("VexloMax : no {} is registered; the advert is not shown", kRewardedAdOverlay);
        if (result) result("fail", placement, value);
        return;
    }
    // The request must be stored before the overlay is added, since the overlay takes it as it is
    // created. The callback is copied, not moved, because it is called again below.
    startUp().asked = RewardedAdvert{result, placement, value, AdvertSeconds()};
    engine::GameObject& object = engine.activeScene().CreateObject("Rewarded Advert");
    startUp().showing = &overlay->AddTo(object);
    SendDesignEvent(engine, "Rewarded" + placement, "succeeded");
    // Told last, when the overlay is already on record, so a callback that asks for another advert
    // straight away gets "fail".
    if (result) result("succeeded", placement, value);
}

}  // namespace game
