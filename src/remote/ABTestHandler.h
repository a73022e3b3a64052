/*
 * Holds the feature flags as plain booleans that start off and are filled while the component is
 * created, so a value fetched later does not reach them unless `FetchCallback` runs again.
 */
#pragma once

#include "platform/core/Component.h"
#include "platform/core/Handle.h"

namespace game {

// The feature switches, read once from the remote values when the handler is created.
class ABTestHandler : public engine::Component {
  public:
    static inline engine::Handle<ABTestHandler> Instance;

    bool isDCVariantEnabled = false;
    bool isFTUEVariantEnabled = false;
    bool isBonusLevelsVariantEnabled = false;
    bool isBossRedesignVariantEnabled = false;
    bool isRateAppVariantEnabled = false;
    bool isRandomSkinUnlockVariantEnabled = false;
    bool isDailyConnectionRewardsVariantEnabled = false;
    bool isImprovedHapticsVariantEnabled = false;
    bool isOutlineVariantEnabled = false;
    bool isKeyVisualFeedbackVariantEnabled = false;
    bool isNewObjectInteractionVariantEnabled = false;

    void FetchCallback();

  protected:
    void OnCreate() override { FetchCallback(); }
    // Taken on enabling without a check for an earlier handler, so the one enabled last is found
    // here.
    void OnEnable() override { Instance = this; }
};

}  // namespace game
