/*
 * Times the end of a shard: after 3 seconds its collider becomes a trigger and no longer holds it
 * up, and 3 seconds later the object is destroyed.
 */
#include "props/WindowsParts.h"

#include "platform/core/Engine.h"
#include "platform/physics/Collider.h"

namespace game {

void WindowsParts::OnStart() {
    Invoke("FallThrough", kFallThroughAfter);
    engine().Destroy(gameObject(), kGoneAfter);
}

void WindowsParts::FallThrough() {
    if (engine::Collider* collider = GetComponent<engine::Collider>()) collider->isTrigger = true;
}

}  // namespace game
