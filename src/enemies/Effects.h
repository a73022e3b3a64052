#pragma once

#include <glm/vec3.hpp>

#include "platform/core/Component.h"
#include "platform/scene/TemplateRef.h"

namespace game {

// Builds `effect` at `position` (no rotation, no parent) and destroys it `seconds` later,
// whatever becomes of `owner` meanwhile; nullptr without a template or a scene manager.
engine::GameObject* SpawnEffect(engine::Component& owner, const engine::TemplateRef& effect,
                                const glm::vec3& position, float seconds);

}  // namespace game
