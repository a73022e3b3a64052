/*
 * Sets both mass scales of the joint once at start, so a body of mass 2 gives 200; without a body
 * or joint it does nothing.
 */
#include "enemies/RagDoll.h"

#include "platform/physics/CharacterJoint.h"
#include "platform/physics/Rigidbody.h"

namespace game {

void RagDoll::OnStart() {
    const engine::Rigidbody* body = GetComponent<engine::Rigidbody>();
    engine::CharacterJoint* joint = GetComponent<engine::CharacterJoint>();
    if (!body || !joint) return;
    joint->massScale = joint->connectedMassScale = body->mass * 100.0f;
}

}  // namespace game
