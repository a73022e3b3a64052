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
    bool stuckInWall = false;  // pinned to a wall by a web
    bool run = false;
    bool gunner = false;
    bool gunShoot = false;

    // The shielded flyer comes down to the street.
    void GetDown() {}

    // Its group has started.
    void StartRunning() {}
    // A web stuck to the body part named `part`.
    void Stuck(const std::string& /*part*/) {}
    // A hit by a dropped object or a web ball.
    void GetHit(bool /*isWebBallHit*/) {}
};

}  // namespace game
