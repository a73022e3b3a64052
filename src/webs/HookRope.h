#pragma once

#include "platform/core/Component.h"

namespace game {

// The rope of a first shot that hooks its target, then ties it to a second one.
class HookRope : public engine::Component {
  public:
    float LinearCurve = 0.0f;  // 0 straight .. 1 curved, eased by the hands' pose
};

}  // namespace game
