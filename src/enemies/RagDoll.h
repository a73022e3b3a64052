#pragma once

#include "platform/core/Component.h"
#include "platform/core/GameObject.h"
#include "platform/core/Handle.h"

namespace game {

class Enemy;

// Joint tuning of one ragdoll body: its character joint weighs as a hundred times the body, so a
// light limb does not stretch away from a heavy hips.
class RagDoll : public engine::Component {
  public:
    engine::Handle<engine::GameObject> parent;  // authored for reference only
    engine::Handle<Enemy> _parent;

  protected:
    void OnStart() override;
};

}  // namespace game
