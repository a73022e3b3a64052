#pragma once

#include <vector>

#include "platform/physics/Collider.h"

namespace engine {

// A triangle mesh for static scenery, or its convex hull (`convex`) for a moving body. A mesh on
// a dynamic body is always used as its hull.
class MeshCollider final : public Collider {
  public:
    bool convex = false;

    // Vertices in the object's own space and three vertex indices per triangle.
    void SetMesh(std::vector<glm::vec3> vertices, std::vector<int> triangles);
    const std::vector<glm::vec3>& vertices() const { return vertices_; }
    const std::vector<int>& triangles() const { return triangles_; }

  protected:
    std::unique_ptr<btCollisionShape> CreateShape(const glm::vec3& scale) const override;
    std::array<float, 4> ShapeParameters() const override;

  private:
    std::vector<glm::vec3> vertices_;
    std::vector<int> triangles_;
    int version_ = 0;
};

}  // namespace engine
