/*
 * Holds two bodies together at an anchor with a Bullet constraint whose linear axes are locked and
 * whose angles are limited. Attach builds the constraint, BeforeStep refreshes its limits from the
 * fields, AfterStep closes a gap wider than projectionDistance, and Detach removes it. BeforeStep
 * and AfterStep use constraint_ unchecked, so they belong between Attach and Detach.
 */
#include "platform/physics/CharacterJoint.h"

#include <BulletDynamics/ConstraintSolver/btGeneric6DofSpring2Constraint.h>

#include "platform/physics/BulletSupport.h"

namespace engine {
namespace {

// The joint's frame at the anchor: x along the twist axis, y along the swing axis.
btMatrix3x3 JointBasis(const glm::vec3& axis, const glm::vec3& swingAxis) {
    glm::vec3 x = glm::length(axis) > 1.0e-6f ? glm::normalize(axis) : glm::vec3(1, 0, 0);
    // Removes the part along x, leaving y at right angles to it; if almost nothing is left, a
    // coordinate axis not close to x stands in.
    glm::vec3 y = swingAxis - x * glm::dot(swingAxis, x);
    if (glm::length(y) < 1.0e-6f)
        y = glm::abs(x.y) < 0.9f ? glm::vec3(0, 1, 0) : glm::vec3(1, 0, 0);
    y = glm::normalize(y - x * glm::dot(y, x));
    const glm::vec3 z = glm::cross(x, y);
    // btMatrix3x3 takes its values row by row, so x, y and z become the columns.
    return btMatrix3x3(x.x, y.x, z.x, x.y, y.y, z.y, x.z, y.z, z.z);
}

}  // namespace

CharacterJoint::CharacterJoint() = default;

CharacterJoint::~CharacterJoint() = default;

// Bullet measures the angles of its second body relative to its first: the connected body (or the
// world) comes first, so twist and swing are those of this body.
void CharacterJoint::Attach(btDiscreteDynamicsWorld& world, btRigidBody& own,
                            btRigidBody* connected) {
    btRigidBody& other = connected ? *connected : btTypedConstraint::getFixedBody();
    const btTransform& ownPose = own.getWorldTransform();
    // Both frames come from this one world basis, so the angles are zero in the pose at attachment
    // and the limits count from there.
    const btMatrix3x3 worldBasis = ownPose.getBasis() * JointBasis(axis, swingAxis);
    const btTransform inOwn(ownPose.getBasis().transpose() * worldBasis,
                            ownPose.invXform(ToBt(WorldAnchor())));
    const btTransform& otherPose = other.getWorldTransform();
    const btTransform inOther(otherPose.getBasis().transpose() * worldBasis,
                              otherPose.invXform(ToBt(WorldConnectedAnchor())));
    constraint_ = std::make_unique<btGeneric6DofSpring2Constraint>(other, own, inOther, inOwn);
    constraint_->setLinearLowerLimit(btVector3(0, 0, 0));
    constraint_->setLinearUpperLimit(btVector3(0, 0, 0));
    BeforeStep(0.0f);
    world.addConstraint(constraint_.get(), !enableCollision);
}

void CharacterJoint::Detach(btDiscreteDynamicsWorld& world) {
    if (!constraint_) return;
    // The world holds a bare pointer, so it must let go before the constraint is freed.
    world.removeConstraint(constraint_.get());
    constraint_.reset();
}

void CharacterJoint::BeforeStep(float) {
    // Sorted, because Bullet treats a lower limit above the upper one as a free axis.
    const float twistLow = glm::radians(std::min(lowTwistLimit.limit, highTwistLimit.limit));
    const float twistHigh = glm::radians(std::max(lowTwistLimit.limit, highTwistLimit.limit));
    // Bullet's middle angle stays within a quarter turn either way.
    const float swing1 = glm::radians(glm::clamp(std::abs(swing1Limit.limit), 0.0f, 89.0f));
    const float swing2 = glm::radians(std::abs(swing2Limit.limit));
    constraint_->setAngularLowerLimit(btVector3(twistLow, -swing1, -swing2));
    constraint_->setAngularUpperLimit(btVector3(twistHigh, swing1, swing2));
}

void CharacterJoint::AfterStep() {
    if (!enableProjection) return;
    btRigidBody& own = constraint_->getRigidBodyB();
    const btRigidBody& other = constraint_->getRigidBodyA();
    const btVector3 held = own.getWorldTransform() * constraint_->getFrameOffsetB().getOrigin();
    const btVector3 holder = other.getWorldTransform() * constraint_->getFrameOffsetA().getOrigin();
    const btVector3 gap = holder - held;
    if (gap.length() <= projectionDistance) return;
    btTransform pose = own.getWorldTransform();
    // The whole gap is closed, not just the excess: with a projectionDistance of 0.1, a gap of 0.3
    // moves this body by 0.3. Its rotation and velocity stay as they are.
    pose.setOrigin(pose.getOrigin() + gap);
    own.setWorldTransform(pose);
    own.setInterpolationWorldTransform(pose);
}

}  // namespace engine
