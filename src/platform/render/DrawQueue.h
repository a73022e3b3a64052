#pragma once

#include <memory>
#include <vector>

#include <glm/mat3x3.hpp>
#include <glm/mat4x4.hpp>
#include <glm/vec3.hpp>

#include "platform/render/MeshRenderer.h"

namespace engine {

class BoxOccluders;
class Material;

// What the vertex stage reads per drawn copy of a mesh.
struct InstanceRecord {
    glm::mat4 model;
    // The inverse transpose of the model's rotation and scale, its columns in xyz: four-float
    // columns keep every attribute aligned for the vertex fetch.
    glm::vec4 normalMatrix[3];
    // The copy's material's numbers, so that materials which share their textures draw in one
    // batch: its base colour; its emission in xyz and smoothness in w; its windows' grid and
    // their glass colour (zero without windows).
    glm::vec4 baseColor;
    glm::vec4 emission;
    glm::vec4 windowGrid;
    glm::vec4 windowColor;
};

// Which faces of a batch's copies are drawn. Opaque meshes are closed, so their back faces are
// hidden and skipped, except on a copy the camera's near plane cuts open, whose inside shows (the
// hero's arms); a copy whose model mirrors it is wound the other way round. See-through meshes
// and shadow casters draw both sides; an outline's hull draws only its back faces.
enum class Faces : uint8_t { Front, FrontMirrored, Both, Back };

// The camera's near plane rectangle, as the ball around it.
struct NearPlane {
    glm::vec3 centre;
    float radius;
};

// One instanced draw: `count` copies of a mesh in one look, their records from `first` on.
struct DrawBatch {
    const std::shared_ptr<const Mesh>* mesh;
    const Material* material;  // the first copy's, for its textures and windows; null in shadows
    int first;
    int count;
    Faces faces;
};

// A frame's mesh renderers sorted into instanced draws. Opaque draws go front to back, so that
// nearer surfaces hide what lies behind them before it is shaded: by the nearest point of each
// copy's box (a street goes before the wider ground it lies on, whose centre may be nearer);
// copies of one mesh in one look draw together, the batch placed by its nearest copy. A look is a
// material's textures and whether it has windows; its colours and numbers each copy brings along
// (a palette of materials costs one draw a mesh, not one a material).
// See-through draws go back to front by their centres, so each blends over what is behind it. A
// renderer's second and later materials are passes over its first, drawn after every first pass.
// Shadow casters are batched by mesh alone, and drawn as its shadow caster where it has one. The
// lists keep their memory from frame to frame. What `occluders`, when given, say is hidden is left
// out of the frame's draws (not out of the shadows).
class DrawQueue {
  public:
    void Build(const std::vector<MeshRenderer*>& renderers, const glm::vec3& eye,
               const NearPlane& nearPlane, const BoxOccluders* occluders = nullptr);
    // The shadow casters, batched by mesh: those `isStill` answers for into stillCasters() when
    // `withStill` (their kept map is to be drawn again), the others into movingCasters(). Their
    // records follow the frame's others.
    template <class IsStill>
    void BuildCasters(const std::vector<MeshRenderer*>& renderers, IsStill isStill, bool withStill);

    const std::vector<InstanceRecord>& instances() const { return instances_; }
    const std::vector<DrawBatch>& opaque() const { return opaque_; }
    const std::vector<DrawBatch>& seeThrough() const { return seeThrough_; }
    const std::vector<DrawBatch>& stillCasters() const { return stillCasters_; }
    const std::vector<DrawBatch>& movingCasters() const { return movingCasters_; }
    // The renderers on `layers` (bits by layer number) again, batched by mesh, as the hulls of
    // their outlines. Their records follow the frame's others.
    void BuildOutlines(const std::vector<MeshRenderer*>& renderers, uint32_t layers);
    const std::vector<DrawBatch>& outlines() const { return outlines_; }

  private:
    struct Item {
        MeshRenderer* renderer;
        const Material* material;
        std::size_t look;  // LookOf(material): equal for materials that batch together
        int pass;          // the material's place on its renderer
        float distance;    // squared, from the eye to the box (opaque) or its centre
        Faces faces;
    };

    // The renderers' opaque or see-through materials as items.
    void Collect(const std::vector<MeshRenderer*>& renderers, const glm::vec3& eye,
                 const NearPlane& nearPlane, const BoxOccluders* occluders, bool seeThrough);
    // Appends the items' records and their batches, one per run of the same mesh and material.
    void Emit(std::vector<DrawBatch>& batches, bool withMaterials);
    void Record(const MeshRenderer& renderer, const Material* material);

    std::vector<Item> items_;
    std::vector<InstanceRecord> instances_;
    std::vector<DrawBatch> opaque_, seeThrough_, stillCasters_, movingCasters_, outlines_;
};

template <class IsStill>
void DrawQueue::BuildCasters(const std::vector<MeshRenderer*>& renderers, IsStill isStill,
                             bool withStill) {
    const auto batch = [&](std::vector<DrawBatch>& batches, bool still) {
        batches.clear();
        items_.clear();
        for (MeshRenderer* renderer : renderers) {
            if (renderer->castShadows && renderer->mesh && isStill(*renderer) == still)
                items_.push_back({renderer, nullptr, 0, 0, 0.0f, Faces::Both});
        }
        Emit(batches, false);
    };
    batch(movingCasters_, false);
    stillCasters_.clear();
    if (withStill) batch(stillCasters_, true);
}

}  // namespace engine
