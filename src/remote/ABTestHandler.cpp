/*
 * Copies the remote on/off switches into the handler's flags, one key at a time, with one key
 * feeding two flags.
 */
#include "remote/ABTestHandler.h"

#include "services/VexloRemoteConfig.h"

namespace game {

void ABTestHandler::FetchCallback() {
    constexpr auto on = &VexloRemoteConfig::IsSwitchedOn;
    // This flag takes the answer either way, while the ones below are only raised: a second call
    // can switch this one off but leaves the others on.
    isDCVariantEnabled = on("DC1");
    if (on("FTUE")) isFTUEVariantEnabled = true;
    if (on("BonusLevels")) isBonusLevelsVariantEnabled = true;
    if (on("BossRedesign")) isBossRedesignVariantEnabled = true;
    if (on("ImprovedHaptics")) isImprovedHapticsVariantEnabled = true;
    if (on("NewObjectInteraction")) isNewObjectInteractionVariantEnabled = true;
    if (on("RateApp")) isRateAppVariantEnabled = true;
    if (on("RandomSkinUnlock")) isRandomSkinUnlockVariantEnabled = true;
    if (on("DailyConnectionRewards")) isDailyConnectionRewardsVariantEnabled = true;
    if (on("Outline&KeyVisualFeedback")) {
        isOutlineVariantEnabled = true;
        isKeyVisualFeedbackVariantEnabled = true;
    }
}

}  // namespace game
