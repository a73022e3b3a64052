/*
 * Holds a caged body still while a kettlebell is inside the trigger and frees it when the
 * kettlebell leaves. Both trigger callbacks get the body through Content, which repeats the lookup
 * made at start, and flag then shuts both of them off.
 */
#include "props/CageHandler.h"

#include "platform/core/Engine.h"
#include "platform/log/Log.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Rigidbody.h"
#include "props/BonusProps.h"

namespace game {

void CageHandler::OnStart() {
    TakeContent();
}

void CageHandler::TakeContent() {
    // A body already set, from the scene or by an earlier call, is kept.
    if (rb || BonusWorld() == 0) return;
    if (engine::GameObject* content = gameObject().child(0))
        rb = content->GetComponent<engine::Rigidbody>();
}

engine::Rigidbody* CageHandler::Content() {
    // A kettlebell placed inside is felt at the first physics step, before the first frame.
    TakeContent();
    if (!rb && !warned_) {
        warned_ = true;
        engine::Log::Warning("CageHandler: '{}' holds no body outside a bonus level",
                             gameObject().name());
    }
    return rb.Get();
}

void CageHandler::OnTriggerEnter(engine::Collider& other) {
    if (flag || !other.gameObject().CompareTag("Kettlebell")) return;
    if (engine::Rigidbody* body = Content()) body->isKinematic = true;
}

void CageHandler::OnTriggerExit(engine::Collider& other) {
    if (flag || !other.gameObject().CompareTag("Kettlebell")) return;
    engine::Rigidbody* body = Content();
    if (!body) return;
    body->isKinematic = false;
    // Set after a body was really freed: an exit that found none leaves the cage working.
    flag = true;
}

}  // namespace game
