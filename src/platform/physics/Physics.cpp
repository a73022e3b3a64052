/*
 * Forwards static physics queries to the current PhysicsWorld, so callers need no world of their
 * own at hand. The queries fetch the world through one helper that logs an error when there is
 * none, and then report no hit or a count of 0. Nothing is cached here: the world is looked up
 * again on each call.
 */
#include "platform/physics/Physics.h"

#include "platform/log/Log.h"
#include "platform/physics/PhysicsWorld.h"

namespace engine {
namespace {

// May return null after logging, so each caller has to test the result.
PhysicsWorld* World() {
    PhysicsWorld* world = PhysicsWorld::Current();
    if (!world) Log::Error("physics query without a PhysicsWorld: nothing found");
    return world;
}

}  // namespace

// Without a world the && stops early and hit keeps what the caller had in it.
bool Physics::Raycast(const glm::vec3& origin, const glm::vec3& direction, RaycastHit& hit,
                      float maxDistance, LayerMask layerMask, QueryTriggerInteraction triggers) {
    PhysicsWorld* world = World();
    return world && world->Raycast(origin, direction, hit, maxDistance, layerMask, triggers);
}

// The return value is the number of results; entries of the buffer past it are not part of the
// answer.
int Physics::SphereCastNonAlloc(const glm::vec3& origin, float radius, const glm::vec3& direction,
                                std::span<RaycastHit> results, float maxDistance,
                                LayerMask layerMask, QueryTriggerInteraction triggers) {
    PhysicsWorld* world = World();
    return world ? world->SphereCastNonAlloc(origin, radius, direction, results, maxDistance,
                                             layerMask, triggers)
                 : 0;
}

int Physics::OverlapSphereNonAlloc(const glm::vec3& position, float radius,
                                   std::span<Handle<Collider>> results, LayerMask layerMask,
                                   QueryTriggerInteraction triggers) {
    PhysicsWorld* world = World();
    return world ? world->OverlapSphereNonAlloc(position, radius, results, layerMask, triggers) : 0;
}

int Physics::OverlapBoxNonAlloc(const glm::vec3& center, const glm::vec3& halfExtents,
                                std::span<Handle<Collider>> results, const glm::quat& orientation,
                                LayerMask layerMask, QueryTriggerInteraction triggers) {
    PhysicsWorld* world = World();
    return world ? world->OverlapBoxNonAlloc(center, halfExtents, results, orientation, layerMask,
                                             triggers)
                 : 0;
}

// Asks Current directly instead of World, so a missing world is no error here and gives a default
// of 9.81 downwards along y.
glm::vec3 Physics::gravity() {
    PhysicsWorld* world = PhysicsWorld::Current();
    return world ? world->gravity() : glm::vec3(0.0f, -9.81f, 0.0f);
}

}  // namespace engine
