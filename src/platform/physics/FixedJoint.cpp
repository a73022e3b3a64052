/*
 * Locks two bodies together with a Bullet fixed constraint that it owns from Attach to Detach.
 */
#include "platform/physics/FixedJoint.h"

#include "platform/physics/BulletSupport.h"

namespace engine {

FixedJoint::FixedJoint() = default;

FixedJoint::~FixedJoint() = default;

void FixedJoint::Attach(btDiscreteDynamicsWorld& world, btRigidBody& own, btRigidBody* connected) {
    btRigidBody& other = connected ? *connected : btTypedConstraint::getFixedBody();
    // The joint frame is the own body's origin, so the other side needs that pose in its space:
    // unrotated bodies at x 5 and x 2 give x 3.
    const btTransform inOther = other.getWorldTransform().inverse() * own.getWorldTransform();
    constraint_ =
        std::make_unique<btFixedConstraint>(own, other, btTransform::getIdentity(), inOther);
    world.addConstraint(constraint_.get(), !enableCollision);
}

void FixedJoint::Detach(btDiscreteDynamicsWorld& world) {
    if (!constraint_) return;
    // The world keeps a plain pointer, so removal precedes deletion.
    world.removeConstraint(constraint_.get());
    constraint_.reset();
}

}  // namespace engine
