#pragma once

#include "platform/core/Component.h"
#include "platform/core/GameObject.h"
#include "platform/core/Handle.h"

namespace game {

// An enemy of a level stop.
class Enemy : public engine::Component {
  public:
    bool jump = false;                        // a reinforcement hidden until its group is gone
    engine::Handle<engine::GameObject> head;  // where the hero's camera aims
    bool killed = false;
};

}  // namespace game
