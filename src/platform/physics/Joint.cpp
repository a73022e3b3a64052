/*
 * Enters a joint into its object's physics world and takes it out again through world_, and works
 * out where its anchors lie in the world.
 */
#include "platform/physics/Joint.h"

#include "platform/physics/BulletSupport.h"
#include "platform/physics/PhysicsWorld.h"

namespace engine {

Joint::~Joint() {
    if (world_) world_->Remove(*this);
}

void Joint::OnEnable() {
    if (PhysicsWorld* world = PhysicsWorld::Of(*this)) world->Add(*this);
}

void Joint::OnDisable() {
    if (world_) world_->Remove(*this);
}

Rigidbody* Joint::body() const {
    return GetComponent<Rigidbody>();
}

glm::vec3 Joint::WorldAnchor() const {
    return transform().TransformPoint(anchor);
}

// Looked up through the handle at each call, so once the connected body is gone connectedAnchor is
// read as a world position.
glm::vec3 Joint::WorldConnectedAnchor() const {
    const Rigidbody* connected = connectedBody.Get();
    return connected ? connected->transform().TransformPoint(connectedAnchor) : connectedAnchor;
}

}  // namespace engine
