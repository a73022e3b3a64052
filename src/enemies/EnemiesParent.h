#pragma once

#include "platform/core/Component.h"

namespace game {

// The group object of one stop's enemies; `num` is the stop's position, from 1.
class EnemiesParent : public engine::Component {
  public:
    int num = 1;
    bool active = false;  // started by the hero's arrival
    bool kill = false;    // every enemy of the group dies (the hero's revive)

    void StarRunning() { active = true; }
};

}  // namespace game
