#pragma once

#include <glm/vec3.hpp>

#include "platform/core/Component.h"
#include "platform/core/GameObject.h"
#include "platform/core/Handle.h"
#include "platform/core/LayerMask.h"

namespace game {

// The charged web ball, growing in the hand until it is fired.
class WebBall : public engine::Component {
  public:
    glm::vec3 orirginalScale{1.0f};
    engine::Handle<engine::GameObject> parent;  // the hand point it grows on
    bool shot = false;

    // Fires the ball along the pointer ray at targets of `ignore` (`ignoreInBonus` in the
    // bonus level).
    void Shoot(engine::LayerMask, float, engine::LayerMask) { shot = true; }
};

}  // namespace game
