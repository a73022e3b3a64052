/*
 * Turns a frame's renderers into lists of instanced draws over one shared array of per-copy
 * records. Build goes through them twice, opaque then see-through: Collect fills items_ with an
 * entry per renderer and material, a sort puts these in drawing order, and Emit cuts the run into
 * batches while Record appends each item's record. items_ is scratch space, refilled for each
 * list. Build empties instances_, so it comes first in a frame, and outlines append behind its
 * records.
 */
#include "platform/render/DrawQueue.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <tuple>

#include <glm/common.hpp>
#include <glm/gtc/matrix_inverse.hpp>

#include "platform/core/Transform.h"
#include "platform/render/BoxOccluders.h"
#include "platform/render/Material.h"
#include "platform/render/MeshRenderer.h"

namespace engine {
namespace {

// The point of the mesh's box, placed by `model` (`toLocal` is its inverse), closest to `point`.
glm::vec3 ClosestPoint(const Mesh& mesh, const glm::mat4& model, const glm::mat4& toLocal,
                       const glm::vec3& point) {
    // The clamp works in the mesh's own space, where the box is axis-aligned however the model
    // turns it. A point inside the box comes back as itself, at distance 0.
    const glm::vec3 local = toLocal * glm::vec4(point, 1.0f);
    return model * glm::vec4(glm::clamp(local, mesh.boundsMin, mesh.boundsMax), 1.0f);
}

// Whether a material draws its windows, which takes its own program.
bool HasWindows(const Material& material) {
    return material.HasProperty(Material::kWindowGrid);
}

// Equal for materials that share their textures and windows, and so their program and its
// bindings; what else they set comes per copy. (Two looks may share a value; Emit then tells them
// apart by LooksAlike.)
std::size_t LookOf(const Material& material) {
    std::size_t look = HasWindows(material);
    // Only the texture pointers are mixed in, not their property names, so one texture under two
    // different names gives the same value.
    for (const auto& [name, texture] : material.textures())
        look = look * 1000003u ^ std::hash<const void*>()(texture.get());
    return look;
}

bool LooksAlike(const Material& a, const Material& b) {
    return &a == &b || (a.textures() == b.textures() && HasWindows(a) == HasWindows(b));
}

}  // namespace

void DrawQueue::Build(const std::vector<MeshRenderer*>& renderers, const glm::vec3& eye,
                      const NearPlane& nearPlane, const BoxOccluders* occluders) {
    instances_.clear();
    opaque_.clear();
    seeThrough_.clear();

    // Copies of a mesh in a material side by side, nearest first; then the batches by their
    // nearest copy.
    Collect(renderers, eye, nearPlane, occluders, false);
    // The keys before the distance are the ones Emit joins by, so copies that agree in them end up
    // adjacent; the distance, coming last, puts the nearest first.
    std::sort(items_.begin(), items_.end(), [](const Item& a, const Item& b) {
        return std::tuple(a.pass, a.renderer->mesh.get(), a.look, a.faces, a.distance) <
               std::tuple(b.pass, b.renderer->mesh.get(), b.look, b.faces, b.distance);
    });
    Emit(opaque_, true);
    const auto nearest = [this](const DrawBatch& batch) {
        // instances_ was empty when these batches were emitted, so a record's index is also its
        // item's index. That holds only until the next Collect refills items_.
        const Item& first = items_[std::size_t(batch.first)];  // the opaque records come first
        return std::tuple(first.pass, first.distance);
    };
    std::stable_sort(opaque_.begin(), opaque_.end(), [&](const DrawBatch& a, const DrawBatch& b) {
        return nearest(a) < nearest(b);
    });

    // Farthest first; neighbours that share their mesh and material draw together.
    Collect(renderers, eye, nearPlane, occluders, true);
    std::stable_sort(items_.begin(), items_.end(), [](const Item& a, const Item& b) {
        // Swapping the distances sorts them descending while the pass still ascends: at one
        // distance pass 0 precedes pass 1, so a renderer's layers keep their order.
        return std::tuple(b.distance, a.pass) < std::tuple(a.distance, b.pass);
    });
    Emit(seeThrough_, true);
}

void DrawQueue::BuildOutlines(const std::vector<MeshRenderer*>& renderers, uint32_t layers) {
    outlines_.clear();
    items_.clear();
    for (MeshRenderer* renderer : renderers) {
        const int layer = renderer->gameObject().layer();
        // The range test must come before the shift, which is undefined for a negative count or
        // one of 32 and more. With `layers` 4, layer 2 passes and layer 1 does not.
        if (renderer->mesh && layer >= 0 && layer < 32 && (layers >> layer & 1u))
            items_.push_back({renderer, nullptr, 0, 0, 0.0f, Faces::Back});
    }
    Emit(outlines_, false);
}

void DrawQueue::Collect(const std::vector<MeshRenderer*>& renderers, const glm::vec3& eye,
                        const NearPlane& nearPlane, const BoxOccluders* occluders,
                        bool seeThrough) {
    items_.clear();
    for (MeshRenderer* renderer : renderers) {
        if (!renderer->mesh) continue;
        const Mesh& mesh = *renderer->mesh;
        const glm::mat4& model = renderer->transform().localToWorldMatrix();
        if (occluders && occluders->Hides(mesh, model)) continue;
        const glm::vec3 centre = model * glm::vec4((mesh.boundsMin + mesh.boundsMax) * 0.5f, 1.0f);
        float distance = glm::dot(centre - eye, centre - eye);
        Faces faces = Faces::Both;
        if (!seeThrough) {
            const glm::mat3 linear(model);
            const float stretch =
                std::max({glm::length(linear[0]), glm::length(linear[1]), glm::length(linear[2])});
            const float radius = glm::length(mesh.boundsMax - mesh.boundsMin) * 0.5f * stretch;
            const glm::mat4 toLocal = glm::inverse(model);
            const glm::vec3 nearest = ClosestPoint(mesh, model, toLocal, eye);
            distance = glm::dot(nearest - eye, nearest - eye);
            // A box the near plane cuts into: its closest point to the near plane's centre lies
            // within the near plane's ball (which the ball round the box mostly rules out).
            const bool cutOpen =
                glm::distance(centre, nearPlane.centre) <= radius + nearPlane.radius &&
                glm::distance(ClosestPoint(mesh, model, toLocal, nearPlane.centre),
                              nearPlane.centre) <= nearPlane.radius;
            // Mirroring one axis makes the determinant negative and flips the winding; mirroring
            // two, as scale (-1, -1, 1) does, is a rotation and leaves it alone.
            if (!cutOpen)
                faces = glm::determinant(linear) < 0.0f ? Faces::FrontMirrored : Faces::Front;
        }
        int pass = 0;
        for (const auto& material : renderer->sharedMaterials()) {
            if (material && (material->color().a < 1.0f) == seeThrough)
                items_.push_back(
                    {renderer, material.get(), LookOf(*material), pass, distance, faces});
            // Empty slots and materials of the other kind count too, so a pass is the material's
            // slot in either list.
            ++pass;
        }
    }
}

void DrawQueue::Emit(std::vector<DrawBatch>& batches, bool withMaterials) {
    if (!withMaterials) {
        std::sort(items_.begin(), items_.end(), [](const Item& a, const Item& b) {
            return a.renderer->mesh.get() < b.renderer->mesh.get();
        });
    }
    // Item i gets record base + i, because each item appends exactly one record below. With base
    // 10 and meshes A, A, B the batches are first 10, count 2 and first 12, count 1.
    const int base = int(instances_.size());
    for (std::size_t i = 0; i < items_.size(); ++i) {
        const Item& item = items_[i];
        const Item* previous = i > 0 ? &items_[i - 1] : nullptr;
        const bool joins =
            previous && previous->renderer->mesh == item.renderer->mesh &&
            previous->pass == item.pass && previous->faces == item.faces &&
            (!withMaterials ||
             (previous->look == item.look && LooksAlike(*batches.back().material, *item.material)));
        if (joins) {
            ++batches.back().count;
        } else {
            const std::shared_ptr<const Mesh>& mesh = item.renderer->mesh;
            // The batch keeps the address of a shared_ptr held by the renderer or its mesh, not a
            // share of its own, so both must stay in place until it is drawn.
            batches.push_back({withMaterials || !mesh->shadowCaster ? &mesh : &mesh->shadowCaster,
                               item.material, base + int(i), 1, item.faces});
        }
        Record(*item.renderer, item.material);
    }
}

void DrawQueue::Record(const MeshRenderer& renderer, const Material* material) {
    const glm::mat4& model = renderer.transform().localToWorldMatrix();
    // Keeps normals perpendicular to the surface under uneven scale: a scale of (2, 1, 1)
    // multiplies a normal's x by 0.5.
    const glm::mat3 normal = glm::inverseTranspose(glm::mat3(model));
    InstanceRecord& record = instances_.emplace_back(
        InstanceRecord{model,
                       {glm::vec4(normal[0], 0), glm::vec4(normal[1], 0), glm::vec4(normal[2], 0)},
                       glm::vec4(1.0f),
                       glm::vec4(0.0f),
                       glm::vec4(0.0f),
                       glm::vec4(0.0f)});
    if (!material) return;
    const auto rgba = [](const Color& c) { return glm::vec4(c.r, c.g, c.b, c.a); };
    record.baseColor = rgba(material->color());
    record.emission = glm::vec4(glm::vec3(rgba(material->GetColor(Material::kEmissionColor))),
                                material->GetFloat(Material::kSmoothness));
    // Unset colours read as white, so without this test a material with no windows would get a
    // grid of ones instead of zeros.
    if (HasWindows(*material)) {
        record.windowGrid = rgba(material->GetColor(Material::kWindowGrid));
        record.windowColor = rgba(material->GetColor(Material::kWindowColor));
    }
}

}  // namespace engine
