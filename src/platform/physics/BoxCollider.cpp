/*
 * Turns the collider's scaled size into a Bullet box, with half extents of at least 1e-4.
 */
#include "platform/physics/BoxCollider.h"

#include "platform/physics/BulletSupport.h"

namespace engine {

std::unique_ptr<btCollisionShape> BoxCollider::CreateShape(const glm::vec3& scale) const {
    return MakeBoxShape(glm::max(glm::abs(size) * scale * 0.5f, glm::vec3(1.0e-4f)));
}

}  // namespace engine
