/*
 * Each update multiplies a turn of speed times frame time about local z onto the local rotation,
 * making it frame-rate independent.
 */
#include "ui/SlowRotateUI.h"

#include <glm/gtc/quaternion.hpp>

#include "platform/core/Engine.h"

namespace game {

void SlowRotateUI::OnUpdate() {
    engine::Transform& own = transform();
    const float degrees = speed * engine().time().deltaTime();
    own.SetLocalRotation(own.localRotation() *
                         glm::angleAxis(glm::radians(degrees), glm::vec3(0.0f, 0.0f, 1.0f)));
}

}  // namespace game
