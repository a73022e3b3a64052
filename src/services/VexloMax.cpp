#include "services/VexloMax.h"

#include "platform/core/Engine.h"
#include "platform/log/Log.h"
#include "services/GameAnalyticsManager.h"
#include "services/RewardedAdOverlay.h"
#include "services/Settings.h"

namespace game {

using engine::Log;

namespace {

constexpr float kDefaultAdvertSeconds = 5.0f;

void SendDesignEvent(const std::string& event, const std::string& value) {
    Log::Debug("VexloMax : {} {}", event, value);
    if (GameAnalyticsManager* analytics = GameAnalyticsManager::Instance.Get())
        analytics->PushDesigneEvent(event);
}

// The countdown's length: "rewardedAdSeconds", between 1 and 30 s; anything else is the default.
float AdvertSeconds() {
    const std::string setting = Settings::Get("rewardedAdSeconds");
    if (setting.empty()) return kDefaultAdvertSeconds;
    try {
        const float seconds = std::stof(setting);
        if (seconds >= 1.0f && seconds <= 30.0f) return seconds;
    } catch (const std::exception&) {
    }
    Log::Error("VexloMax : rewardedAdSeconds \"{}\" is not between 1 and 30 s; {} s are shown",
               setting, kDefaultAdvertSeconds);
    return kDefaultAdvertSeconds;
}

}  // namespace

bool VexloMax::IsRewardedReady() {
    // Unset means the shipped offline advert, which is always there.
    return Settings::Get("rewardedAdAvailable") != "0" && !RewardedAdOverlay::Showing;
}

void VexloMax::ShowRewarded(engine::Engine& engine, ResultAction result,
                            const std::string& placement, int value) {
    if (!IsRewardedReady()) {
        if (result) result("fail", placement, value);
        SendDesignEvent("RewardedNoAd" + placement, "NoAdReady");
        return;
    }
    engine::GameObject& object = engine.activeScene().CreateObject("Rewarded Advert");
    RewardedAdOverlay& advert = object.AddComponent<RewardedAdOverlay>();
    advert.result = result;
    advert.placement = placement;
    advert.value = value;
    advert.secondsLeft = AdvertSeconds();
    RewardedAdOverlay::Showing = &advert;
    SendDesignEvent("Rewarded" + placement, "succeeded");
    if (result) result("succeeded", placement, value);
}

}  // namespace game
