#pragma once

#include <memory>
#include <vector>

#include "platform/core/Component.h"
#include "platform/render/Material.h"

namespace engine {

// What every drawn component has: its materials and the switch that shows or hides it (the
// component's enabled flag). sharedMaterials() are the materials as assigned, possibly shared
// with other renderers; materials() gives this renderer copies of its own on first use, so that
// recolouring one enemy does not recolour every enemy sharing its material.
class Renderer : public Component {
  public:
    const std::vector<std::shared_ptr<Material>>& sharedMaterials() const { return materials_; }
    const std::vector<std::shared_ptr<Material>>& materials();
    void SetMaterials(std::vector<std::shared_ptr<Material>> materials);

    // The first material (nullptr when there is none).
    Material* material();
    void SetMaterial(std::shared_ptr<Material> material) { SetMaterials({std::move(material)}); }

    bool castShadows = true;

  protected:
    // Subclasses that override these call them: they put the renderer on the render system's
    // lists while it is live.
    void OnEnable() override;
    void OnDisable() override;

  private:
    std::vector<std::shared_ptr<Material>> materials_;
    bool ownCopies_ = false;
};

}  // namespace engine
