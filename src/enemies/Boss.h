#pragma once

#include <string>

#include "platform/core/Component.h"
#include "platform/core/GameObject.h"
#include "platform/core/Handle.h"

namespace game {

// The boss of a boss level.
class Boss : public engine::Component {
  public:
    engine::Handle<engine::GameObject> head;  // where the hero's camera aims
    bool killed = false;

    // Its group has started.
    void StartRunning() {}
    // A web stuck to the body part named `part`.
    void Stuck(const std::string& /*part*/) {}
    // A hit by a dropped object or a web ball.
    void GetHit(bool /*isWebBallHit*/) {}
};

}  // namespace game
