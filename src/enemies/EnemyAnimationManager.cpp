/*
 * Fetches the animator at start; `_animation` is empty until then.
 */
#include "enemies/EnemyAnimationManager.h"

#include "platform/animation/Animator.h"

namespace game {

void EnemyAnimationManager::OnStart() {
    _animation = GetComponent<engine::Animator>();
}

}  // namespace game
