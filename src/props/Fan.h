#pragma once

#include "platform/core/Component.h"

namespace game {

// A fan's blades, turning about their own z axis.
class Fan : public engine::Component {
  public:
    float speed = 50.0f;  // degrees per second

  protected:
    void OnUpdate() override;
};

}  // namespace game
