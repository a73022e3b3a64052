#pragma once

#include <glm/vec3.hpp>

#include "platform/core/Component.h"

namespace game {

// Pops its object in: from nothing up to the scale it was authored at, each time it is enabled.
// The eased pop-in runs on unscaled time, so panels shown while the game is paused still appear.
class ScaleAnimation : public engine::Component {
  public:
    bool _scale = false;  // the pop-in has finished
    bool linear = false;
    glm::vec3 _originalScale{1.0f};
    float scaleSpeed = 6.0f;

  protected:
    void OnCreate() override;
    void OnEnable() override;
    void OnStart() override;
    void OnUpdate() override;
};

}  // namespace game
