#pragma once

// Conversions and shape helpers shared by the physics module's sources; never include this from
// a public header, it brings in Bullet.

#include <algorithm>
#include <memory>

#include <btBulletDynamicsCommon.h>
#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

namespace engine {

inline btVector3 ToBt(const glm::vec3& v) {
    return {v.x, v.y, v.z};
}
inline btQuaternion ToBt(const glm::quat& q) {
    return {q.x, q.y, q.z, q.w};
}
inline glm::vec3 ToGlm(const btVector3& v) {
    return {v.x(), v.y(), v.z()};
}
inline glm::quat ToGlm(const btQuaternion& q) {
    return {q.w(), q.x(), q.y(), q.z()};
}

// Bullet keeps a collision margin inside boxes; a thin box gets a thinner margin so that its
// half extents stay positive.
inline std::unique_ptr<btBoxShape> MakeBoxShape(const glm::vec3& halfExtents) {
    auto box = std::make_unique<btBoxShape>(ToBt(halfExtents));
    const float thinnest = std::min({halfExtents.x, halfExtents.y, halfExtents.z});
    box->setMargin(std::min(box->getMargin(), 0.5f * thinnest));
    return box;
}

}  // namespace engine
