#pragma once

#include "platform/core/Component.h"
#include "services/GameAnalyticsManager.h"

namespace game {

// Sends an advert event "clicked" of its type on each click of its object's button, while
// enabled.
class GA_ButtonAdHandler : public engine::Component {
  public:
    AdType gAAdType = AdType::RewardedVideo;

  protected:
    void OnEnable() override;
    void OnDisable() override;

  private:
    int listener_ = 0;
};

}  // namespace game
