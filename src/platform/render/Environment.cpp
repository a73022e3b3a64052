/*
 * Joins RenderSystem when the component is enabled and leaves it when disabled.
 */
#include "platform/render/Environment.h"

#include "platform/render/RenderSystem.h"

namespace engine {

void Environment::OnEnable() {
    RenderSystem::Join(*this);
}

void Environment::OnDisable() {
    RenderSystem::Leave(*this);
}

}  // namespace engine
