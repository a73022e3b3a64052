#pragma once

namespace engine {

// Whether a query reports trigger colliders; UseGlobal follows PhysicsWorld::queriesHitTriggers.
enum class QueryTriggerInteraction {
    UseGlobal,
    Ignore,
    Collide,
};

}  // namespace engine
