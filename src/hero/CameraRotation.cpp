/*
 * Turns pointer drags into yaw and pitch for its transform. Input changes the target state, and
 * the shown state eases after it each frame, so the view still glides once the finger lifts.
 */
#include "hero/CameraRotation.h"

#include <cmath>

#include "platform/core/Engine.h"
#include "platform/math/Interpolation.h"

namespace game {

void CameraRotation::OnStart() {
    const glm::vec3 euler = transform().eulerAngles();
    // Equal states at the start keep the view from drifting before the first drag.
    m_TargetCameraState = m_InterpolatingCameraState = {euler.y, euler.x, euler.z};
}

void CameraRotation::OnUpdate() {
    if (!rotateCame) return;
    const engine::Pointer& pointer = engine().pointer();
    if (pointer.pressedThisFrame()) {
        _onPress2 = pointer.position();
        // _onPress2 stays put during the delay, so the first turn includes movement made
        // meanwhile; 20 pixels at 0.2 give 4 degrees.
        Invoke("StartMoving", 0.1f);
    } else if (pointer.held() && _move) {
        const glm::vec2 drag = pointer.position() - _onPress2;
        _onPress2 = pointer.position();
        m_TargetCameraState.yaw += drag.x * dpi;
        m_TargetCameraState.pitch -= drag.y * dpi;
    }
    if (pointer.releasedThisFrame()) {
        // Without this, a tap shorter than 0.1 s would set _move after release.
        CancelInvoke("StartMoving");
        _move = false;
    }
    // Frame-rate independent easing: the same share of the way each second.
    const float share = 1.0f - std::exp(-15.35057f * engine().time().deltaTime());
    CameraState& shown = m_InterpolatingCameraState;
    shown.yaw = engine::Lerp(shown.yaw, m_TargetCameraState.yaw, share);
    shown.pitch = engine::Lerp(shown.pitch, m_TargetCameraState.pitch, share);
    shown.roll = engine::Lerp(shown.roll, m_TargetCameraState.roll, share);
    transform().SetEulerAngles({shown.pitch, shown.yaw, shown.roll});
}

}  // namespace game
