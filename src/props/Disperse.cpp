/*
 * Gives a piece one impulse away from its parent as it starts; without a body or a parent it does
 * nothing.
 */
#include "props/Disperse.h"

#include "platform/core/GameObject.h"
#include "platform/core/Transform.h"
#include "platform/physics/ForceMode.h"
#include "platform/physics/Rigidbody.h"

namespace game {

namespace {

constexpr float kPush = 5.0f;

}  // namespace

void Disperse::OnStart() {
    engine::Rigidbody* body = GetComponent<engine::Rigidbody>();
    const engine::GameObject* parent = gameObject().parent();
    if (!body || !parent) return;
    // The impulse grows with the offset: 0.2 units away gives 1, the exact centre none.
    body->AddForce(kPush * (transform().position() - parent->transform().position()),
                   engine::ForceMode::Impulse);
}

}  // namespace game
