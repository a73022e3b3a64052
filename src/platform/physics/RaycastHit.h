#pragma once

#include <glm/glm.hpp>

#include "platform/core/Handle.h"
#include "platform/physics/Collider.h"

namespace engine {

class Rigidbody;
class Transform;

// One hit of a ray or sphere cast. The collider is a handle, so a hit kept in a buffer across
// frames never dangles.
struct RaycastHit {
    glm::vec3 point{0.0f};
    glm::vec3 normal{0.0f};
    float distance = 0.0f;
    Handle<Collider> collider;

    Rigidbody* rigidbody() const;
    Transform* transform() const;
};

}  // namespace engine
