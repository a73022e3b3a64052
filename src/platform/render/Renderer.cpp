/*
 * Keeps a renderer's materials as assigned until the first request for its own copies, and puts
 * the renderer on the render system's lists or takes it off.
 */
#include "platform/render/Renderer.h"

#include "platform/render/RenderSystem.h"

namespace engine {

const std::vector<std::shared_ptr<Material>>& Renderer::materials() {
    if (!ownCopies_) {
        for (auto& shared : materials_) {
            // Null slots stay null, and two slots holding one material get separate copies.
            if (shared) shared = std::make_shared<Material>(*shared);
        }
        ownCopies_ = true;
    }
    return materials_;
}

void Renderer::SetMaterials(std::vector<std::shared_ptr<Material>> materials) {
    materials_ = std::move(materials);
    ownCopies_ = false;
}

void Renderer::OnEnable() {
    RenderSystem::Join(*this);
}

void Renderer::OnDisable() {
    RenderSystem::Leave(*this);
}

Material* Renderer::material() {
    const auto& own = materials();
    return own.empty() ? nullptr : own.front().get();
}

}  // namespace engine
