/*
 * Keeps a body in the physics world while it is enabled and gathers what is asked of it between
 * steps. Pushes add up as a force and a velocity change, while a later sleep or wake request
 * replaces an earlier one. PhysicsWorld passes them to Bullet at its next sync.
 */
#include "platform/physics/Rigidbody.h"

#include "platform/physics/BulletSupport.h"
#include "platform/physics/PhysicsWorld.h"

namespace engine {

Rigidbody::Rigidbody() = default;

Rigidbody::~Rigidbody() {
    if (world_) world_->Remove(*this);
}

void Rigidbody::OnEnable() {
    if (PhysicsWorld* world = PhysicsWorld::Of(*this)) world->Add(*this);
}

void Rigidbody::OnDisable() {
    if (world_) world_->Remove(*this);
}

void Rigidbody::AddForce(const glm::vec3& force, ForceMode mode) {
    switch (mode) {
        case ForceMode::Force:
            pendingForce_ += force;
            break;
        case ForceMode::Acceleration:
            pendingForce_ += force * mass;
            break;
        case ForceMode::Impulse:
            // An impulse of 10 on a mass of 2 adds a velocity of 5; without a positive mass it is
            // dropped.
            if (mass > 0.0f) pendingVelocityChange_ += force / mass;
            break;
        case ForceMode::VelocityChange:
            pendingVelocityChange_ += force;
            break;
    }
}

void Rigidbody::AddExplosionForce(float explosionForce, const glm::vec3& explosionPosition,
                                  float explosionRadius, float upwardsModifier, ForceMode mode) {
    const glm::vec3 centre = transform().position();
    const float distance = glm::length(centre - explosionPosition);
    if (explosionRadius > 0.0f && distance > explosionRadius) return;
    // With a radius of 10, a body 4 away gets 0.6 of the force.
    const float falloff = explosionRadius > 0.0f ? 1.0f - distance / explosionRadius : 1.0f;
    glm::vec3 away = centre - (explosionPosition - glm::vec3(0.0f, upwardsModifier, 0.0f));
    // Too close to have a direction, the body is pushed straight up.
    away = glm::dot(away, away) > 1.0e-12f ? glm::normalize(away) : glm::vec3(0.0f, 1.0f, 0.0f);
    AddForce(away * (explosionForce * falloff), mode);
}

void Rigidbody::Sleep() {
    sleepRequest_ = SleepRequest::Sleep;
}

void Rigidbody::WakeUp() {
    sleepRequest_ = SleepRequest::Wake;
}

bool Rigidbody::IsSleeping() const {
    // A waiting request answers first, since Bullet has not been given it yet.
    if (sleepRequest_ != SleepRequest::None) return sleepRequest_ == SleepRequest::Sleep;
    return body_ && inWorld_ && !isKinematic && body_->getActivationState() == ISLAND_SLEEPING;
}

}  // namespace engine
