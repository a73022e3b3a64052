#pragma once

#include <glm/vec2.hpp>

#include "platform/core/Component.h"

namespace game {

// Drag-to-look for the camera it sits on: a drag that lasts past a tenth of a second turns the
// view, eased towards where the finger points.
class CameraRotation : public engine::Component {
  public:
    struct CameraState {
        float yaw = 0.0f, pitch = 0.0f, roll = 0.0f;
    };

    bool rotateCame = false;
    float dpi = 0.2f;  // degrees per pixel of drag
    glm::vec2 _onPress2{0.0f};
    float _onTime = 0.0f;
    bool _move = false;
    CameraState m_TargetCameraState, m_InterpolatingCameraState;

    void StartMoving() { _move = true; }

  protected:
    void OnStart() override;
    void OnUpdate() override;
};

}  // namespace game
