/*
 * Registers two ignored pairs in the given world; other layers still meet live parts unless
 * ignored elsewhere.
 */
#include "enemies/EnemyLayers.h"

#include "platform/physics/PhysicsWorld.h"
#include "services/PhysicsLayers.h"

namespace game {

void IgnoreLiveEnemyPartCollisions(engine::PhysicsWorld& world) {
    world.IgnoreLayerCollision(layers::kLiveEnemyPart, layers::kLiveEnemyPart);
    world.IgnoreLayerCollision(layers::kLiveEnemyPart, layers::kDefault);
}

}  // namespace game
