#pragma once

#include "platform/physics/Collider.h"

namespace engine {

// A sphere; a non-uniform scale takes its largest axis.
class SphereCollider final : public Collider {
  public:
    float radius = 0.5f;

  protected:
    std::unique_ptr<btCollisionShape> CreateShape(const glm::vec3& scale) const override;
    std::array<float, 4> ShapeParameters() const override { return {radius, 0, 0, 0}; }
};

}  // namespace engine
