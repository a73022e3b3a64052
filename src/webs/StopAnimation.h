#pragma once

#include <string_view>

#include "platform/core/Component.h"
#include "platform/core/Handle.h"

namespace game {

class Enemy;

// Sits beside a jump-in enemy's animator: its jump animation calls StopJumpAnimation, which
// freezes the enemy in its jump pose until its group mates are gone.
class StopAnimation : public engine::Component {
  public:
    engine::Handle<Enemy> enemy;
    // The enemy controller's parameter that holds the jump.
    static constexpr std::string_view Jump = "Jump";

    void StopJumpAnimation();
};

}  // namespace game
