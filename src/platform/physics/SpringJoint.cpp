#include "platform/physics/SpringJoint.h"

#include <algorithm>

#include "platform/physics/BulletSupport.h"

namespace engine {
namespace {

// How readily the body's point at `arm` from its centre gives way along `line`.
float InverseMassAlong(const btRigidBody* body, const btVector3& arm, const btVector3& line) {
    if (!body || body->getInvMass() == 0.0f) return 0.0f;
    const btVector3 lever = arm.cross(line);
    return body->getInvMass() + lever.dot(body->getInvInertiaTensorWorld() * lever);
}

// The point's velocity once this step's gravity and forces have acted, so that a spring holding
// a body up balances its weight exactly.
btVector3 PredictedVelocity(const btRigidBody* body, const btVector3& arm, float dt) {
    if (!body) return btVector3(0, 0, 0);
    btVector3 velocity = body->getVelocityInLocalPoint(arm);
    if (body->getInvMass() > 0.0f) {
        const btVector3 push = body->getTotalForce() * body->getInvMass() + body->getGravity();
        velocity += push * body->getLinearFactor() * dt;
    }
    return velocity;
}

}  // namespace

void SpringJoint::PinTo(Rigidbody* body, const Pin& pin) {
    connectedBody = body;
    autoConfigureConnectedAnchor = false;
    connectedAnchor = glm::vec3(0.0f);
    minDistance = pin.minDistance;
    maxDistance = pin.maxDistance;
    spring = pin.spring;
    damper = pin.damper;
    massScale = pin.massScale;
    enableCollision = true;
}

void SpringJoint::Attach(btDiscreteDynamicsWorld&, btRigidBody& own, btRigidBody* connected) {
    own_ = &own;
    connected_ = connected;
    if (connected && !enableCollision) {
        own.setIgnoreCollisionCheck(connected, true);
        connected->setIgnoreCollisionCheck(&own, true);
    }
}

void SpringJoint::Detach(btDiscreteDynamicsWorld&) {
    if (connected_) {
        own_->setIgnoreCollisionCheck(connected_, false);
        connected_->setIgnoreCollisionCheck(own_, false);
    }
    own_ = connected_ = nullptr;
}

// Backward Euler on the stretch x beyond the band and the separating speed v along the line:
// the impulse J answers F = -k (x + dt v') - c v' with v' = v + w J, w the joint's inverse mass.
void SpringJoint::BeforeStep(float dt) {
    const glm::vec3 ownAnchor = WorldAnchor(), otherAnchor = WorldConnectedAnchor();
    const float distance = glm::length(ownAnchor - otherAnchor);
    const float low = std::max(minDistance, 0.0f), high = std::max(maxDistance, low);
    const float edge = std::clamp(distance, low, high);
    if (edge == distance || distance < 1.0e-6f) return;

    const btVector3 line = ToBt((ownAnchor - otherAnchor) / distance);
    const btVector3 ownArm = ToBt(ownAnchor) - own_->getCenterOfMassPosition();
    const btVector3 otherArm =
        connected_ ? ToBt(otherAnchor) - connected_->getCenterOfMassPosition() : btVector3(0, 0, 0);
    const float ownScale = std::max(massScale, 0.0f);
    const float otherScale = std::max(connectedMassScale, 0.0f);
    const float w = InverseMassAlong(own_, ownArm, line) * ownScale +
                    InverseMassAlong(connected_, otherArm, line) * otherScale;
    if (w <= 0.0f) return;

    const float speed =
        (PredictedVelocity(own_, ownArm, dt) - PredictedVelocity(connected_, otherArm, dt))
            .dot(line);
    const float stretch = distance - edge;
    const float stiff = spring * dt + damper;
    const float impulse = -dt * (spring * stretch + stiff * speed) / (1.0f + dt * w * stiff);

    own_->applyImpulse(line * (impulse * ownScale), ownArm);
    own_->activate();
    if (connected_ && connected_->getInvMass() > 0.0f) {
        connected_->applyImpulse(line * (-impulse * otherScale), otherArm);
        connected_->activate();
    }
}

}  // namespace engine
