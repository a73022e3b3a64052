/*
 * Joins RenderSystem when the light is enabled and leaves when disabled.
 */
#include "platform/render/Light.h"

#include "platform/render/RenderSystem.h"

namespace engine {

void Light::OnEnable() {
    RenderSystem::Join(*this);
}

void Light::OnDisable() {
    RenderSystem::Leave(*this);
}

}  // namespace engine
