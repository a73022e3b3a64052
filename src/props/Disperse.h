#pragma once

#include "platform/core/Component.h"

namespace game {

// A piece pushed away from its parent's centre when it appears: pieces of one object scatter.
class Disperse : public engine::Component {
  protected:
    void OnStart() override;
};

}  // namespace game
