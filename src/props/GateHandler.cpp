/*
 * Swings a gate once: GateOpen records the start and target angles, then OnUpdate eases from one
 * to the other.
 */
#include "props/GateHandler.h"

#include "platform/core/Engine.h"
#include "platform/core/Transform.h"
#include "platform/math/Smoothing.h"

namespace game {

void GateHandler::GateOpen(float openAngle) {
    // Pressed twice, it keeps its first swing.
    if (isOpen) return;
    isOpen = true;
    angles_ = transform().eulerAngles();
    target = angles_ + glm::vec3(openAngle, 0.0f, 0.0f);
}

void GateHandler::OnUpdate() {
    if (!isOpen) return;
    const float deltaTime = engine().time().deltaTime();
    // The smoothing time is speed frames long: 8 at 60 frames per second gives 0.13 s, so a larger
    // speed swings slower.
    angles_ = engine::SmoothDamp(angles_, target, refVel, speed * deltaTime, deltaTime);
    transform().SetEulerAngles(angles_);
}

}  // namespace game
