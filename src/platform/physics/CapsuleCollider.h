#pragma once

#include "platform/physics/Collider.h"

namespace engine {

// A capsule along one of the object's axes: `height` is end to end, caps included.
class CapsuleCollider final : public Collider {
  public:
    float radius = 0.5f;
    float height = 2.0f;
    // 0, 1, 2: along X, Y, Z.
    int direction = 1;

  protected:
    std::unique_ptr<btCollisionShape> CreateShape(const glm::vec3& scale) const override;
    std::array<float, 4> ShapeParameters() const override {
        return {radius, height, static_cast<float>(direction), 0};
    }
};

}  // namespace engine
