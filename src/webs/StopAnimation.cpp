/*
 * Sets the animator's speed to zero and clears `Jump`, so a repeated call while it is false does
 * nothing.
 */
#include "webs/StopAnimation.h"

#include "enemies/Enemy.h"
#include "platform/animation/Animator.h"

namespace game {

void StopAnimation::StopJumpAnimation() {
    engine::Animator* animator = enemy ? enemy->anim.Get() : nullptr;
    if (!animator || !animator->GetBool(Jump)) return;
    animator->speed = 0.0f;
    animator->SetBool(Jump, false);
}

}  // namespace game
