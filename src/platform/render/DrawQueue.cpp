#include "platform/render/DrawQueue.h"

#include <algorithm>
#include <cmath>
#include <tuple>

#include <glm/common.hpp>
#include <glm/gtc/matrix_inverse.hpp>

#include "platform/core/Transform.h"
#include "platform/render/MeshRenderer.h"

namespace engine {
namespace {

// Whether the near plane may cut into the mesh's box: the box's closest point to the near
// plane's centre lies within the near plane's ball. The ball around the box answers most.
bool CutOpen(const Mesh& mesh, const glm::mat4& model, const glm::vec3& centre, float radius,
             const NearPlane& nearPlane) {
    if (glm::distance(centre, nearPlane.centre) > radius + nearPlane.radius) return false;
    const glm::vec3 local = glm::inverse(model) * glm::vec4(nearPlane.centre, 1.0f);
    const glm::vec3 closest = glm::clamp(local, mesh.boundsMin, mesh.boundsMax);
    return glm::distance(glm::vec3(model * glm::vec4(closest, 1.0f)), nearPlane.centre) <=
           nearPlane.radius;
}

}  // namespace

void DrawQueue::Build(const std::vector<MeshRenderer*>& renderers, const glm::vec3& eye,
                      const NearPlane& nearPlane) {
    instances_.clear();
    opaque_.clear();
    seeThrough_.clear();

    // Copies of a mesh in a material side by side, nearest first; then the batches by their
    // nearest copy.
    Collect(renderers, eye, nearPlane, false);
    std::sort(items_.begin(), items_.end(), [](const Item& a, const Item& b) {
        return std::tuple(a.pass, a.renderer->mesh.get(), a.material, a.faces, a.distance) <
               std::tuple(b.pass, b.renderer->mesh.get(), b.material, b.faces, b.distance);
    });
    Emit(opaque_, true);
    const auto nearest = [this](const DrawBatch& batch) {
        const Item& first = items_[std::size_t(batch.first)];  // the opaque records come first
        return std::tuple(first.pass, first.distance);
    };
    std::stable_sort(opaque_.begin(), opaque_.end(), [&](const DrawBatch& a, const DrawBatch& b) {
        return nearest(a) < nearest(b);
    });

    // Farthest first; neighbours that share their mesh and material draw together.
    Collect(renderers, eye, nearPlane, true);
    std::stable_sort(items_.begin(), items_.end(), [](const Item& a, const Item& b) {
        return std::tuple(b.distance, a.pass) < std::tuple(a.distance, b.pass);
    });
    Emit(seeThrough_, true);
}

void DrawQueue::Collect(const std::vector<MeshRenderer*>& renderers, const glm::vec3& eye,
                        const NearPlane& nearPlane, bool seeThrough) {
    items_.clear();
    for (MeshRenderer* renderer : renderers) {
        if (!renderer->mesh) continue;
        const Mesh& mesh = *renderer->mesh;
        const glm::mat4& model = renderer->transform().localToWorldMatrix();
        const glm::vec3 toCentre =
            glm::vec3(model * glm::vec4((mesh.boundsMin + mesh.boundsMax) * 0.5f, 1.0f)) - eye;
        const float distance = glm::dot(toCentre, toCentre);
        Faces faces = Faces::Both;
        if (!seeThrough) {
            const glm::mat3 linear(model);
            const float stretch =
                std::max({glm::length(linear[0]), glm::length(linear[1]), glm::length(linear[2])});
            const float radius = glm::length(mesh.boundsMax - mesh.boundsMin) * 0.5f * stretch;
            if (!CutOpen(mesh, model, toCentre + eye, radius, nearPlane))
                faces = glm::determinant(linear) < 0.0f ? Faces::FrontMirrored : Faces::Front;
        }
        int pass = 0;
        for (const auto& material : renderer->sharedMaterials()) {
            if (material && (material->color().a < 1.0f) == seeThrough)
                items_.push_back({renderer, material.get(), pass, distance, faces});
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
    const int base = int(instances_.size());
    for (std::size_t i = 0; i < items_.size(); ++i) {
        const Item& item = items_[i];
        const bool joins = i > 0 && items_[i - 1].renderer->mesh == item.renderer->mesh &&
                           items_[i - 1].material == item.material &&
                           items_[i - 1].pass == item.pass && items_[i - 1].faces == item.faces;
        if (joins) {
            ++batches.back().count;
        } else {
            batches.push_back({&item.renderer->mesh, item.material, base + int(i), 1, item.faces});
        }
        Record(*item.renderer);
    }
}

void DrawQueue::Record(const MeshRenderer& renderer) {
    const glm::mat4& model = renderer.transform().localToWorldMatrix();
    instances_.push_back({model, glm::mat4(glm::inverseTranspose(glm::mat3(model)))});
}

}  // namespace engine
