#pragma once

#include "platform/core/Component.h"

namespace game {

enum class animationTriggers { Fall = 0, Throw = 1, IgnoreThrow = 2, Change = 3, IgnoreChange = 4 };

// Drives the hands' animation from pose flags and one-shot triggers.
class HandAnimationManager : public engine::Component {
  public:
    bool Idle = false;
    bool RightShoot = false;
    bool LeftShoot = false;
    bool Hold = false;
    bool stoped = false;
    animationTriggers lastTrigger = animationTriggers::Fall;
    bool triggered = false;

    void Trigger(animationTriggers trigger) {
        lastTrigger = trigger;
        triggered = true;
    }
};

}  // namespace game
