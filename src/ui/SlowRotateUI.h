#pragma once

#include "platform/core/Component.h"

namespace game {

// Turns its object slowly about the axis out of the screen (rays behind a prize).
class SlowRotateUI : public engine::Component {
  public:
    float speed = 1.0f;  // degrees per second

  protected:
    void OnUpdate() override;
};

}  // namespace game
