#pragma once

#include <glm/vec2.hpp>

#include "platform/core/Component.h"
#include "platform/core/Handle.h"

namespace engine {
class Animator;
}

namespace game {

enum class animationTriggers { Fall = 0, Throw = 1, IgnoreThrow = 2, Change = 3, IgnoreChange = 4 };

// Turns the hero's pose requests into smoothly blended values for the hands' controller: the
// weight of "IdleLayer" and the floats "RightShoot_V", "LeftShoot_V" and "Hold_V", each eased
// towards its target at the x of its transition speed while its flag is set and the y while it
// is clear. One-shot moves go through Trigger.
class HandAnimationManager : public engine::Component {
  public:
    engine::Handle<engine::Animator> _animator;
    glm::vec2 Idle_AnimationTransitionSpeed{5.0f, 5.0f};
    glm::vec2 RightShoot_AnimationTransitionSpeed{5.0f, 5.0f};
    glm::vec2 LeftShoot_AnimationTransitionSpeed{5.0f, 5.0f};
    glm::vec2 Hold_AnimationTransitionSpeed{5.0f, 5.0f};
    bool Idle = false;
    bool RightShoot = false;
    bool LeftShoot = false;
    bool Hold = false;
    bool stoped = false;  // frozen in the hold pose, whatever else is asked
    float v_Idle = 0.0f;
    float v_RightShoot = 0.0f;
    float v_LeftShoot = 0.0f;
    float v_Hold = 0.0f;
    bool tmpRightShoot = false;  // the shoot flags as they were last frame
    bool tmpLeftShoot = false;

    // Throw and Change first clear their cancelling trigger, which every shot raises and which
    // would otherwise cut the new move short; values outside the enumeration do nothing.
    void Trigger(animationTriggers trigger);

  protected:
    void OnUpdate() override;

  private:
    // A shot starting cancels a throw or a skin change still playing.
    void CancelOnShot(bool shooting, bool& wasShooting);
    void SetTrigger(const char* name);
};

}  // namespace game
