#include "platform/physics/CapsuleCollider.h"

#include <algorithm>

#include "platform/physics/BulletSupport.h"

namespace engine {

std::unique_ptr<btCollisionShape> CapsuleCollider::CreateShape(const glm::vec3& scale) const {
    const int along = std::clamp(direction, 0, 2);
    const float across = std::max(scale[(along + 1) % 3], scale[(along + 2) % 3]);
    const float r = std::max(std::abs(radius) * across, 1.0e-4f);
    // Bullet's height is the cylinder between the caps; a capsule shorter than its width is a
    // sphere.
    const float cylinder = std::max(std::abs(height) * scale[along] - 2.0f * r, 0.0f);
    switch (along) {
        case 0:
            return std::make_unique<btCapsuleShapeX>(r, cylinder);
        case 2:
            return std::make_unique<btCapsuleShapeZ>(r, cylinder);
        default:
            return std::make_unique<btCapsuleShape>(r, cylinder);
    }
}

}  // namespace engine
