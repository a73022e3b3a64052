#pragma once

#include <span>

#include <glm/glm.hpp>

#include "platform/core/Handle.h"
#include "platform/physics/Collider.h"

namespace engine {

class GameObject;
class Rigidbody;

// A point where two solid colliders touch. The normal points from the other collider towards
// this one; separation is negative while they interpenetrate.
struct ContactPoint {
    glm::vec3 point{0.0f};
    glm::vec3 normal{0.0f};
    float separation = 0.0f;
    Handle<Collider> thisCollider;
    Handle<Collider> otherCollider;
};

// What a collision callback is told: the other collider, its body and object, the velocity of
// this side relative to the other, and the contact points. Valid during the callback only.
struct Collision {
    Handle<Collider> collider;
    Rigidbody* rigidbody = nullptr;
    glm::vec3 relativeVelocity{0.0f};
    std::span<const ContactPoint> contacts;

    GameObject* gameObject() const { return collider ? &collider->gameObject() : nullptr; }
    int contactCount() const { return static_cast<int>(contacts.size()); }
    const ContactPoint& GetContact(int index) const { return contacts[index]; }
};

}  // namespace engine
