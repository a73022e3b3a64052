#include "platform/physics/RaycastHit.h"

#include "platform/physics/Rigidbody.h"

namespace engine {

Rigidbody* RaycastHit::rigidbody() const {
    return collider ? collider->attachedRigidbody() : nullptr;
}

// The body's transform when the collider moves with one, as callers expect of a hit object.
Transform* RaycastHit::transform() const {
    if (!collider) return nullptr;
    Rigidbody* body = collider->attachedRigidbody();
    return body ? &body->transform() : &collider->transform();
}

}  // namespace engine
