/*
 * Combines an exact raycast with a sphere cast along the same ray and returns the hit point
 * nearest to the origin, or nothing. Both casts share the mask and distance, and lookThrough is
 * barred from either.
 */
#include "hero/AutoAimRay.h"

#include <glm/geometric.hpp>

#include "platform/physics/Physics.h"

namespace game {

std::optional<AimResult> AutoAimRay::AimRayCast(const glm::vec3& origine,
                                                const glm::vec3& direction, float castRaduis,
                                                float MaxDistance, engine::LayerMask mask,
                                                const engine::Collider* lookThrough) {
    std::optional<AimResult> result;
    engine::RaycastHit ray;
    const bool rayHit = engine::Physics::Raycast(origine, direction, ray, MaxDistance, mask) &&
                        ray.collider.Get() != lookThrough;
    if (rayHit) {
        // Stands if the sphere finds nothing; directionPoint stops one radius short of the
        // surface.
        result = AimResult{ray.point - direction * castRaduis, ray.point, ray.normal, ray.collider};
    }

    // The buffer is static, so old hits are wiped; the loop below visits every slot and skips
    // empty ones.
    raycastHits.fill({});
    const int hits = engine::Physics::SphereCastNonAlloc(origine, castRaduis, direction,
                                                         raycastHits, MaxDistance, mask);
    if (hits == 0) return result;

    const engine::RaycastHit* best = rayHit ? &ray : &raycastHits[0];
    for (const engine::RaycastHit& hit : raycastHits) {
        // A first candidate that is lookThrough gives way to any other collider, however far.
        if (hit.collider && hit.collider.Get() != lookThrough &&
            (best->collider.Get() == lookThrough ||
             glm::distance(hit.point, origine) < glm::distance(best->point, origine)))
            best = &hit;
    }
    if (best->collider && best->collider.Get() != lookThrough) {
        result = AimResult{origine + direction * best->distance, best->point, best->normal,
                           best->collider};
    }
    return result;
}

}  // namespace game
