#pragma once

#include "platform/core/Component.h"
#include "platform/core/Handle.h"

namespace engine {
class Animator;
}

namespace game {

// Holds the animator of its own object for the components that drive it.
class EnemyAnimationManager : public engine::Component {
  public:
    engine::Handle<engine::Animator> _animation;

  protected:
    void OnStart() override;
};

}  // namespace game
