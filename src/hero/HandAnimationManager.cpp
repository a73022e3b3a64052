/*
 * Eases four pose values towards targets taken from the public flags each update, then hands them
 * to the animator. Other code sets the flags and calls Trigger for one-shot moves; a shot that
 * starts raises the cancelling triggers by itself. Hold outranks the rest: while it is set, the
 * idle and shoot targets are all zero.
 */
#include "hero/HandAnimationManager.h"

#include "platform/animation/Animator.h"
#include "platform/core/Engine.h"
#include "platform/math/Interpolation.h"

namespace game {

namespace {

// One frame of easing towards `target`. The factor is limited to 0..1, so a long frame lands on
// the target instead of swinging past it.
float Blend(float value, float target, bool flag, const glm::vec2& speed, float deltaTime) {
    // The flag picks the speed, not the target: a shoot flag set during Hold eases towards 0 at
    // the x speed. At speed 5 and a 0.02 s frame the factor is 0.1, so a value of 0 heading for 1
    // becomes 0.1.
    return engine::Lerp(value, target, deltaTime * (flag ? speed.x : speed.y));
}

}  // namespace

void HandAnimationManager::OnUpdate() {
    // Must come before the frozen branch clears the shoot flags, so that a shot requested while
    // frozen is still noticed.
    CancelOnShot(RightShoot, tmpRightShoot);
    CancelOnShot(LeftShoot, tmpLeftShoot);

    float idleTarget = 0.0f;
    if (stoped) {
        Idle = RightShoot = LeftShoot = false;
        // This overwrites the request itself, so Hold stays set after stoped is cleared until
        // something else resets it.
        Hold = true;
    } else if (Idle && !LeftShoot && !RightShoot && !Hold) {
        idleTarget = 1.0f;
    }

    const float deltaTime = engine().time().deltaTime();
    v_Idle = Blend(v_Idle, idleTarget, Idle, Idle_AnimationTransitionSpeed, deltaTime);
    v_RightShoot = Blend(v_RightShoot, RightShoot && !Hold ? 1.0f : 0.0f, RightShoot,
                         RightShoot_AnimationTransitionSpeed, deltaTime);
    v_LeftShoot = Blend(v_LeftShoot, LeftShoot && !Hold ? 1.0f : 0.0f, LeftShoot,
                        LeftShoot_AnimationTransitionSpeed, deltaTime);
    v_Hold = Blend(v_Hold, Hold ? 1.0f : 0.0f, Hold, Hold_AnimationTransitionSpeed, deltaTime);

    // The values above keep easing even without an animator.
    engine::Animator* animator = _animator.Get();
    if (!animator) return;
    animator->SetLayerWeight(animator->GetLayerIndex("IdleLayer"), v_Idle);
    animator->SetFloat("RightShoot_V", v_RightShoot);
    animator->SetFloat("LeftShoot_V", v_LeftShoot);
    animator->SetFloat("Hold_V", v_Hold);
}

// Acts only on the change from not shooting to shooting, so a flag held for many frames raises the
// triggers once.
void HandAnimationManager::CancelOnShot(bool shooting, bool& wasShooting) {
    if (shooting && !wasShooting) {
        SetTrigger("IgnoreThrow");
        SetTrigger("IgnoreChange");
    }
    wasShooting = shooting;
}

void HandAnimationManager::Trigger(animationTriggers trigger) {
    engine::Animator* animator = _animator.Get();
    if (!animator) return;
    switch (trigger) {
        case animationTriggers::Fall:
            // Fall has no cancelling trigger here, so there is nothing to clear first.
            animator->SetTrigger("Fall");
            break;
        case animationTriggers::Throw:
            animator->ResetTrigger("IgnoreThrow");
            animator->SetTrigger("Throw");
            break;
        case animationTriggers::IgnoreThrow:
            animator->SetTrigger("IgnoreThrow");
            break;
        case animationTriggers::Change:
            animator->ResetTrigger("IgnoreChange");
            animator->SetTrigger("Change");
            break;
        case animationTriggers::IgnoreChange:
            animator->SetTrigger("IgnoreChange");
            break;
    }
}

void HandAnimationManager::SetTrigger(const char* name) {
    if (engine::Animator* animator = _animator.Get()) animator->SetTrigger(name);
}

}  // namespace game
