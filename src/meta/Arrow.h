#pragma once

#include <vector>

#include "platform/core/Component.h"

namespace game {

// The win panel's multiplier arrow: it swings across a bar of multiplier zones, and `angel` is
// the multiplier of the zone under it. Stopping it freezes the multiplier.
class Arrow : public engine::Component {
  public:
    int angel = 2;
    std::vector<int> multipliers{2, 3, 5, 3, 2};  // the zones, left to right
    float barWidth = 420.0f;                      // the bar's width in the arrow's parent's units
    float swingSeconds = 1.2f;                    // one crossing of the bar
    bool swinging = true;

    void Stop() { swinging = false; }

  protected:
    void OnUpdate() override;

  private:
    float phase_ = 0.0f;  // 0 to 2: there and back
};

}  // namespace game
