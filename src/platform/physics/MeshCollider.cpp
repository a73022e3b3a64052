/*
 * Builds Bullet shapes from a triangle list: a triangle mesh for scenery and kinematic bodies, a
 * convex hull when asked for or when the body moves freely. SetMesh only stores the data and
 * raises a version number. That number is among the shape parameters, and their change is what
 * causes CreateShape to run again.
 */
#include "platform/physics/MeshCollider.h"

#include <BulletCollision/CollisionShapes/btTriangleMesh.h>

#include "platform/log/Log.h"
#include "platform/physics/BulletSupport.h"
#include "platform/physics/Rigidbody.h"

namespace engine {
namespace {

// Bullet's mesh shape refers to its triangles: this one owns them (the base comes first so the
// triangles exist before the shape is built over them).
struct TriangleStore {
    explicit TriangleStore(const std::vector<btVector3>& corners) {
        // Written as i + 2 < size so an empty list does not underflow. Seven corners give two
        // triangles; the seventh is left out.
        for (size_t i = 0; i + 2 < corners.size(); i += 3)
            triangles.addTriangle(corners[i], corners[i + 1], corners[i + 2]);
    }
    btTriangleMesh triangles;
};
class OwningMeshShape final : TriangleStore, public btBvhTriangleMeshShape {
  public:
    explicit OwningMeshShape(const std::vector<btVector3>& corners)
        : TriangleStore(corners), btBvhTriangleMeshShape(&triangles, true) {}
};

bool MovesFreely(const Collider& collider) {
    const Rigidbody* body = collider.attachedRigidbody();
    return body && !body->isKinematic;
}

}  // namespace

void MeshCollider::SetMesh(std::vector<glm::vec3> vertices, std::vector<int> triangles) {
    vertices_ = std::move(vertices);
    triangles_ = std::move(triangles);
    ++version_;
}

// MovesFreely is included because CreateShape depends on it: switching isKinematic on the body
// must give a new shape even though the mesh is the same.
std::array<float, 4> MeshCollider::ShapeParameters() const {
    return {static_cast<float>(version_), convex ? 1.0f : 0.0f, MovesFreely(*this) ? 1.0f : 0.0f,
            0};
}

// Expands the indices into scaled corners, three per triangle, so shared vertices repeat: a quad
// with 4 vertices and 6 indices gives 6 corners. A single bad index discards the whole mesh.
std::unique_ptr<btCollisionShape> MeshCollider::CreateShape(const glm::vec3& scale) const {
    std::vector<btVector3> corners;
    corners.reserve(triangles_.size());
    for (int index : triangles_) {
        if (index < 0 || index >= static_cast<int>(vertices_.size())) {
            Log::Error("mesh collider on \"{}\": vertex index {} out of range, mesh left empty",
                       gameObject().name(), index);
            return std::make_unique<btEmptyShape>();
        }
        corners.push_back(ToBt(vertices_[static_cast<size_t>(index)] * scale));
    }
    if (corners.size() < 3) return std::make_unique<btEmptyShape>();
    if (convex || MovesFreely(*this)) {
        auto hull = std::make_unique<btConvexHullShape>();
        // Passing false puts off the bounds update, which would otherwise run for every point; the
        // one recalcLocalAabb after the loop is therefore required.
        for (const btVector3& corner : corners)
            hull->addPoint(corner, false);
        hull->recalcLocalAabb();
        return hull;
    }
    return std::make_unique<OwningMeshShape>(corners);
}

}  // namespace engine
