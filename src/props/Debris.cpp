/*
 * Turns the colliders into triggers, so the pieces sink through the ground, and schedules the
 * object's removal.
 */
#include "props/Debris.h"

#include "platform/core/Engine.h"
#include "platform/physics/Collider.h"

namespace game {

void Debris::FallThrough() {
    for (engine::Collider* collider : gameObject().GetComponentsInChildren<engine::Collider>(true))
        collider->isTrigger = true;
    engine().Destroy(gameObject(), 1.0f);
}

}  // namespace game
