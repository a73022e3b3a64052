#pragma once

#include <array>
#include <optional>

#include <glm/vec3.hpp>

#include "platform/core/Handle.h"
#include "platform/core/LayerMask.h"
#include "platform/physics/Collider.h"
#include "platform/physics/RaycastHit.h"

namespace game {

// What a cast picked: the hit on the target, and the point on the aim ray at its distance.
struct AimResult {
    glm::vec3 directionPoint{0.0f};
    glm::vec3 point{0.0f};
    glm::vec3 Normal{0.0f};
    engine::Handle<engine::Collider> collider;

    engine::GameObject* object() const { return collider ? &collider->gameObject() : nullptr; }
};

// The forgiving aim: a sphere around the aim ray picks the nearest target within its radius,
// so a touch close to an enemy still hits it; the exact ray hit takes part on equal terms.
class AutoAimRay {
  public:
    static constexpr int kHits = 5;

    // `lookThrough` is a collider the aim never picks (the object in the hero's own hand).
    static std::optional<AimResult> AimRayCast(const glm::vec3& origine, const glm::vec3& direction,
                                               float castRaduis, float MaxDistance,
                                               engine::LayerMask mask,
                                               const engine::Collider* lookThrough = nullptr);

  private:
    static inline std::array<engine::RaycastHit, kHits> raycastHits;
};

}  // namespace game
