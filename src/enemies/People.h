#pragma once

#include "platform/core/Component.h"

namespace game {

// A civilian held hostage by an enemy.
class People : public engine::Component {
  public:
    // The guard is dead: the hostage is free.
    void Free() {}
};

}  // namespace game
