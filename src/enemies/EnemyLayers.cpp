/*
 * Turns off physics contacts among live enemy parts, and between those parts and layer 0.
 */
#include "enemies/EnemyLayers.h"

#include "platform/physics/PhysicsWorld.h"

namespace game {

void IgnoreLiveEnemyPartCollisions(engine::PhysicsWorld& world) {
    world.IgnoreLayerCollision(enemyLayers::kLivePart, enemyLayers::kLivePart);
    world.IgnoreLayerCollision(enemyLayers::kLivePart, 0);
}

}  // namespace game
