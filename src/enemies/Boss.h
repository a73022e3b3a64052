#pragma once

#include "platform/core/Component.h"
#include "platform/core/GameObject.h"
#include "platform/core/Handle.h"

namespace game {

// The boss of a boss level.
class Boss : public engine::Component {
  public:
    engine::Handle<engine::GameObject> head;  // where the hero's camera aims
    bool killed = false;
};

}  // namespace game
