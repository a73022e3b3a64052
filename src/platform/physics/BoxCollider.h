#pragma once

#include "platform/physics/Collider.h"

namespace engine {

class BoxCollider final : public Collider {
  public:
    // Full edge lengths in the object's own space.
    glm::vec3 size{1.0f};

  protected:
    std::unique_ptr<btCollisionShape> CreateShape(const glm::vec3& scale) const override;
    std::array<float, 4> ShapeParameters() const override { return {size.x, size.y, size.z, 0}; }
};

}  // namespace engine
