#pragma once

#include <memory>

#include "platform/render/Mesh.h"
#include "platform/render/Renderer.h"

namespace engine {

// Draws a mesh at its object's transform. A mesh with several materials draws once per
// material, like stacked passes (the skins give the hands a base and an outline material).
class MeshRenderer : public Renderer {
  public:
    std::shared_ptr<const Mesh> mesh;

    void SetPrimitive(PrimitiveType type) { mesh = Mesh::Primitive(type); }
};

}  // namespace engine
