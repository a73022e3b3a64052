#pragma once

#include "platform/core/Component.h"

namespace game {

// The swing rope of a jump or of the win.
class WebRope : public engine::Component {
  public:
    float LinearCurve = 0.0f;  // 0 straight .. 1 curved, eased by the hands' pose
};

}  // namespace game
