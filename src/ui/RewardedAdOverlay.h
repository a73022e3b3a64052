#pragma once

#include <string>

#include "platform/core/Component.h"
#include "platform/core/Handle.h"
#include "platform/ui/Text.h"
#include "services/VexloMax.h"

namespace game {

// The local rewarded advert: a canvas over everything that blocks the game beneath, counts
// down on the unscaled clock while the game's time stands still, and earns its reward when the
// countdown ends. The skip button closes it early, without the reward. VexloMax::ShowRewarded
// makes it by its registered name and hands it the advert asked for as it is created.
class RewardedAdOverlay : public engine::Component {
  public:
    static inline engine::Handle<RewardedAdOverlay> Showing;

    VexloMax::ResultAction result;
    std::string placement;
    int value = 0;
    float secondsLeft = 5.0f;
    engine::Handle<engine::Text> countdownText;

    void Skip();

  protected:
    void OnCreate() override;
    void OnUpdate() override;
    void OnDestroy() override;

  private:
    void Close();
    void ShowSecondsLeft();
    float pausedTimeScale_ = 1.0f;
};

}  // namespace game
