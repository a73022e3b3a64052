#pragma once

#include "platform/core/Component.h"

namespace game {

// A menu button that loads a scene of the build by its index.
class LevelsButton : public engine::Component {
  public:
    void Level(int level);
};

}  // namespace game
