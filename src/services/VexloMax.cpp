#include "services/VexloMax.h"

#include "platform/core/Engine.h"
#include "platform/log/Log.h"
#include "services/GameAnalyticsManager.h"
#include "services/RewardedAdOverlay.h"
#include "services/Settings.h"
#include "services/VexloAnalytics.h"

namespace game {

using engine::Log;

namespace {

constexpr float kDefaultAdvertSeconds = 5.0f;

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

VexloMax::StartUp& VexloMax::startUp() {
    return engine::CurrentEngineState<StartUp>();
}

bool VexloMax::IsRewardedReady() {
    // Unset means the shipped offline advert, which is always there.
    return Settings::Get("rewardedAdAvailable") != "0" && !RewardedAdOverlay::Showing;
}

void VexloMax::ShowRewarded(engine::Engine& engine, ResultAction result,
                            const std::string& placement, int value) {
    if (!IsRewardedReady()) {
        if (result) result("fail", placement, value);
        SendDesignEvent(engine, "RewardedNoAd" + placement, "NoAdReady");
        return;
    }
    engine::GameObject& object = engine.activeScene().CreateObject("Rewarded Advert");
    RewardedAdOverlay& advert = object.AddComponent<RewardedAdOverlay>();
    advert.result = result;
    advert.placement = placement;
    advert.value = value;
    advert.secondsLeft = AdvertSeconds();
    RewardedAdOverlay::Showing = &advert;
    SendDesignEvent(engine, "Rewarded" + placement, "succeeded");
    if (result) result("succeeded", placement, value);
}

}  // namespace game
