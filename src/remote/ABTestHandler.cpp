#include "remote/ABTestHandler.h"

#include "flow/GameManager.h"
#include "services/VexloRemoteConfig.h"

namespace game {

namespace {

bool SwitchedOn(const char* key) {
    return VexloRemoteConfig::GetValueByKey(key).ToString() == "1";
}

}  // namespace

void ABTestHandler::FetchCallback() {
    isDCVariantEnabled = SwitchedOn("DC1");
    if (SwitchedOn("FTUE")) isFTUEVariantEnabled = true;
    if (SwitchedOn("BonusLevels")) isBonusLevelsVariantEnabled = true;
    if (SwitchedOn("BossRedesign")) isBossRedesignVariantEnabled = true;
    if (SwitchedOn("ImprovedHaptics")) isImprovedHapticsVariantEnabled = true;
    if (SwitchedOn("NewObjectInteraction")) isNewObjectInteractionVariantEnabled = true;
    if (SwitchedOn("RateApp")) isRateAppVariantEnabled = true;
    if (SwitchedOn("RandomSkinUnlock")) isRandomSkinUnlockVariantEnabled = true;
    if (SwitchedOn("DailyConnectionRewards")) isDailyConnectionRewardsVariantEnabled = true;
    if (SwitchedOn("Outline&KeyVisualFeedback")) {
        isOutlineVariantEnabled = true;
        isKeyVisualFeedbackVariantEnabled = true;
    }
}

void ABTestHandler::OnStart() {
    if (!SwitchedOn("FTUE")) return;
    if (GameManager* manager = GameManager::Instance.Get()) manager->_maxLevel = 33;
}

}  // namespace game
