#pragma once

#include <limits>
#include <span>

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include "platform/core/Handle.h"
#include "platform/core/LayerMask.h"
#include "platform/physics/QueryTriggerInteraction.h"
#include "platform/physics/RaycastHit.h"

namespace engine {

class Collider;

// Queries of the current physics world (PhysicsWorld::Current; it says which changes a query
// sees). Without a world they log an error and find nothing. Results go into the caller's buffers:
// a query never allocates for them, and finds at most as many colliders as the buffer holds.
class Physics {
  public:
    static constexpr float kInfinity = std::numeric_limits<float>::infinity();
    // Every layer but 2 ("Ignore Raycast").
    static constexpr LayerMask kDefaultRaycastLayers{~(1u << 2)};

    static bool Raycast(const glm::vec3& origin, const glm::vec3& direction, RaycastHit& hit,
                        float maxDistance = kInfinity, LayerMask layerMask = kDefaultRaycastLayers,
                        QueryTriggerInteraction triggers = QueryTriggerInteraction::UseGlobal);
    // Hits nearest first.
    static int SphereCastNonAlloc(
        const glm::vec3& origin, float radius, const glm::vec3& direction,
        std::span<RaycastHit> results, float maxDistance = kInfinity,
        LayerMask layerMask = kDefaultRaycastLayers,
        QueryTriggerInteraction triggers = QueryTriggerInteraction::UseGlobal);
    static int OverlapSphereNonAlloc(
        const glm::vec3& position, float radius, std::span<Handle<Collider>> results,
        LayerMask layerMask = LayerMask::Everything(),
        QueryTriggerInteraction triggers = QueryTriggerInteraction::UseGlobal);
    static int OverlapBoxNonAlloc(
        const glm::vec3& center, const glm::vec3& halfExtents, std::span<Handle<Collider>> results,
        const glm::quat& orientation = {1, 0, 0, 0}, LayerMask layerMask = LayerMask::Everything(),
        QueryTriggerInteraction triggers = QueryTriggerInteraction::UseGlobal);

    static glm::vec3 gravity();
};

}  // namespace engine
