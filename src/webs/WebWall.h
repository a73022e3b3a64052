#pragma once

#include "platform/core/Component.h"
#include "platform/core/GameObject.h"
#include "platform/core/Handle.h"

namespace game {

// The web that pins a boss to a wall: it keeps to `parent` (an anchor on the boss's body, set
// by the boss), without turning as the body swings. With `parent` gone it stays where it is.
class WebWall : public engine::Component {
  public:
    engine::Handle<engine::GameObject> parent;

  protected:
    void OnStart() override;
    void OnUpdate() override;
};

}  // namespace game
