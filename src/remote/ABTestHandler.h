#pragma once

#include <string>

#include "platform/core/Component.h"
#include "platform/core/GameObject.h"
#include "platform/core/Handle.h"
#include "platform/render/RenderFeatures.h"

namespace game {

// The feature switches, read once from the remote values when the handler is created: each
// sets its flag, which other code reads, and enables the component that carries its feature
// (authored disabled, so the switch decides). Switching off disables nothing the scene enabled,
// except the daily challenges and their button, and the login calendar. A reference left empty is
// skipped.
class ABTestHandler : public engine::Component {
  public:
    static inline engine::Handle<ABTestHandler> Instance;

    engine::Handle<engine::Component> dailyChallengesHandler;
    engine::Handle<engine::Component> keyFTUEHandler;
    engine::Handle<engine::Component> skinFTUEHandler;
    engine::Handle<engine::Component> unlockRandomSkinHandler;
    engine::Handle<engine::Component> dailyConnectionRewardsHandler;
    engine::Handle<engine::Component> ratePopupHandler;
    engine::Handle<engine::GameObject> dcBtn;
    // The name of the outline pass among the renderer's features.
    std::string featureName = "Outline";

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
    void SetOutlineStatus(bool isEnabled);
    // The renderer's feature named `featureName`, when there is one.
    bool TryGetFeature(engine::RenderFeatures::Feature*& feature);

  protected:
    void OnCreate() override { FetchCallback(); }
    // Taken on enabling without a check for an earlier handler, so the one enabled last is found
    // here.
    void OnEnable() override { Instance = this; }
};

}  // namespace game
