/*
 * Turns the remote switches into flags, component states and one render feature. FetchCallback
 * does all of it in a single pass while the component is being created, so a value that changes
 * later has no effect until it is called again. The outline comes last because SetOutlineStatus
 * needs the final flag.
 */
#include "remote/ABTestHandler.h"

#include "platform/core/Engine.h"
#include "services/VexloRemoteConfig.h"

namespace game {

namespace {

void Enable(const engine::Handle<engine::Component>& component) {
    if (component) component->SetEnabled(true);
}

}  // namespace

void ABTestHandler::FetchCallback() {
    constexpr auto on = &VexloRemoteConfig::IsSwitchedOn;
    isDCVariantEnabled = on("DC1");
    if (dailyChallengesHandler) dailyChallengesHandler->SetEnabled(isDCVariantEnabled);
    if (dcBtn) dcBtn->SetActive(isDCVariantEnabled);
    // This switch and those like it below only raise their flag. The flags are also authored
    // fields, so one authored true stays true when its switch is off, though the matching
    // component is then not enabled here.
    if (on("FTUE")) {
        isFTUEVariantEnabled = true;
        Enable(skinFTUEHandler);
        Enable(keyFTUEHandler);
    }
    if (on("BonusLevels")) isBonusLevelsVariantEnabled = true;
    if (on("BossRedesign")) isBossRedesignVariantEnabled = true;
    if (on("ImprovedHaptics")) isImprovedHapticsVariantEnabled = true;
    if (on("NewObjectInteraction")) isNewObjectInteractionVariantEnabled = true;
    if (on("RateApp")) {
        isRateAppVariantEnabled = true;
        Enable(ratePopupHandler);
    }
    if (on("RandomSkinUnlock")) {
        isRandomSkinUnlockVariantEnabled = true;
        Enable(unlockRandomSkinHandler);
    }
    isDailyConnectionRewardsVariantEnabled = on("DailyConnectionRewards");
    if (dailyConnectionRewardsHandler)
        dailyConnectionRewardsHandler->SetEnabled(isDailyConnectionRewardsVariantEnabled);
    // One switch drives two flags, but just the outline flag is acted on in this class.
    if (on("Outline&KeyVisualFeedback")) {
        isOutlineVariantEnabled = true;
        isKeyVisualFeedbackVariantEnabled = true;
    }
    // Called for off as well as on, so a feature left active in the renderer is turned off too.
    SetOutlineStatus(isOutlineVariantEnabled);
}

void ABTestHandler::SetOutlineStatus(bool isEnabled) {
    engine::RenderFeatures::Feature* feature = nullptr;
    if (!TryGetFeature(feature)) return;
    // The system needs no null check here: TryGetFeature succeeds only if it was found.
    engine().GetSystem<engine::RenderFeatures>()->SetActive(*feature, isEnabled);
}

bool ABTestHandler::TryGetFeature(engine::RenderFeatures::Feature*& feature) {
    engine::RenderFeatures* rendererData = engine().GetSystem<engine::RenderFeatures>();
    feature = rendererData ? rendererData->Find(featureName) : nullptr;
    return feature != nullptr;
}

}  // namespace game
