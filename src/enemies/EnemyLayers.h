#pragma once

namespace engine {
class PhysicsWorld;
}

namespace game {

// Physics layers of enemy bodies.
namespace enemyLayers {
constexpr int kHidden = 0;      // not targetable: a jump-in enemy waiting out of sight
constexpr int kLivePart = 16;   // live enemy and boss body parts, the layer the hero targets
constexpr int kDead = 19;       // bodies of a dead enemy
constexpr int kDeadDecoy = 24;  // bodies of a dead enemy that splits into decoys
}  // namespace enemyLayers

// Live body parts are animated trigger targets: they need no contacts with each other or with
// the scenery, only with what is thrown at them. Leaving those pairs out of the broadphase keeps
// a stop full of enemies cheap.
void IgnoreLiveEnemyPartCollisions(engine::PhysicsWorld& world);

}  // namespace game
