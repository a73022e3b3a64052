#pragma once

#include <glm/vec3.hpp>

#include "platform/core/Component.h"

namespace game {

// A gate that a button or a lever swings open, once, towards a fixed angle.
class GateHandler : public engine::Component {
  public:
    glm::vec3 refVel{0.0f};
    glm::vec3 target{0.0f};  // Euler angles, degrees
    bool isOpen = false;
    float speed = 8.0f;

    // Swings the gate by `openAngle` degrees about its x axis.
    void GateOpen(float openAngle);

  protected:
    void OnUpdate() override;

  private:
    glm::vec3 angles_{0.0f};  // where the swing stands, unwrapped
};

}  // namespace game
