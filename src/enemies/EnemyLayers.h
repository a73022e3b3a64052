#pragma once

namespace engine {
class PhysicsWorld;
}

namespace game {

// Live body parts are animated trigger targets: they need no contacts with each other or with
// the scenery, only with what is thrown at them. Leaving those pairs out of the broadphase keeps
// a stop full of enemies cheap.
void IgnoreLiveEnemyPartCollisions(engine::PhysicsWorld& world);

}  // namespace game
