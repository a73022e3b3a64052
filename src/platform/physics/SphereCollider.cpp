/*
 * Builds the Bullet sphere: radius -0.5 at scale (1, 3, 2) gives 1.5, and radius 0 gives 0.0001.
 */
#include "platform/physics/SphereCollider.h"

#include <algorithm>

#include "platform/physics/BulletSupport.h"

namespace engine {

std::unique_ptr<btCollisionShape> SphereCollider::CreateShape(const glm::vec3& scale) const {
    const float largest = std::max({scale.x, scale.y, scale.z});
    return std::make_unique<btSphereShape>(std::max(std::abs(radius) * largest, 1.0e-4f));
}

}  // namespace engine
