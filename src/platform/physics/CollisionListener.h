#pragma once

#include "platform/physics/Collision.h"

namespace engine {

class Collider;

// Contact and trigger callbacks. A component that inherits this (next to engine::Component) is
// told about every contact of the colliders on its object and, for a body, of the colliders the
// body carries. Callbacks come after the physics step, never while Bullet iterates, and reach
// switched-off components too, so they can switch themselves on in response.
class CollisionListener {
  public:
    virtual ~CollisionListener() = default;

    virtual void OnCollisionEnter(const Collision&) {}
    virtual void OnCollisionStay(const Collision&) {}
    virtual void OnCollisionExit(const Collision&) {}
    virtual void OnTriggerEnter(Collider&) {}
    virtual void OnTriggerStay(Collider&) {}
    virtual void OnTriggerExit(Collider&) {}
};

}  // namespace engine
