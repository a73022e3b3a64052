/*
 * Projects boxes to flat convex outlines on the screen and tests meshes against them. Build has to
 * run first: it keeps the view-projection matrix, the margin and the outlines worth testing, and
 * Hides then reads all three. Hides sends a mesh's bounds through the same matrix, compares depths
 * and asks Holds whether a stored outline surrounds the mesh's rectangle. Doubtful cases count as
 * visible: a box that reaches the near plane neither hides anything nor is hidden.
 */
#include "platform/render/BoxOccluders.h"

#include <algorithm>
#include <limits>

#include <glm/vec4.hpp>

#include "platform/core/Transform.h"
#include "platform/render/Material.h"
#include "platform/render/MeshRenderer.h"

namespace engine {
namespace {

// Twice the signed area of the triangle o, a, b: positive when it turns counter-clockwise.
float Turn(glm::vec2 o, glm::vec2 a, glm::vec2 b) {
    return (a.x - o.x) * (b.y - o.y) - (a.y - o.y) * (b.x - o.x);
}

}  // namespace

bool BoxOccluders::OutlineOf(const glm::vec3& boundsMin, const glm::vec3& boundsMax,
                             const glm::mat4& toClip, Outline& outline) {
    std::array<glm::vec2, 8> points;
    outline.low = glm::vec2(std::numeric_limits<float>::max());
    outline.high = glm::vec2(std::numeric_limits<float>::lowest());
    outline.nearest = std::numeric_limits<float>::max();
    outline.farthest = 0.0f;
    for (int corner = 0; corner < 8; ++corner) {
        // The three bits of the index choose the sides: corner 5, binary 101, takes the maximum x,
        // the minimum y and the maximum z.
        const glm::vec3 local{corner & 1 ? boundsMax.x : boundsMin.x,
                              corner & 2 ? boundsMax.y : boundsMin.y,
                              corner & 4 ? boundsMax.z : boundsMin.z};
        const glm::vec4 clip = toClip * glm::vec4(local, 1.0f);
        // Division by w gives a usable screen point just for corners in front of the eye, so one
        // bad corner rejects the box. The outline is then half filled and callers must drop it.
        if (clip.w <= 0.0f || clip.z <= -clip.w) return false;  // behind the near plane
        const glm::vec2 point = glm::vec2(clip) / clip.w;
        points[std::size_t(corner)] = point;
        outline.low = glm::min(outline.low, point);
        outline.high = glm::max(outline.high, point);
        // Depth is w before the division, which under a perspective projection is the distance
        // along the view axis.
        outline.nearest = std::min(outline.nearest, clip.w);
        outline.farthest = std::max(outline.farthest, clip.w);
    }
    // The hull by the monotone chain: the lower chain left to right, then the upper back.
    std::sort(points.begin(), points.end(),
              [](glm::vec2 a, glm::vec2 b) { return a.x < b.x || (a.x == b.x && a.y < b.y); });
    std::array<glm::vec2, 16> chain;
    int count = 0;
    for (int pass = 0; pass < 2; ++pass) {
        const int start = count;
        for (int i = 0; i < 8; ++i) {
            const glm::vec2 point = points[std::size_t(pass == 0 ? i : 7 - i)];
            // Popping on zero as well as on right turns drops duplicate and collinear points. The
            // bound start + 2 keeps the second pass from eating into the finished lower chain. A
            // box seen as a mere line ends with a count of 2, which Build rejects.
            while (count >= start + 2 &&
                   Turn(chain[std::size_t(count - 2)], chain[std::size_t(count - 1)], point) <= 0)
                --count;
            chain[std::size_t(count++)] = point;
        }
        --count;  // each chain's last point starts the other
    }
    outline.count = std::min(count, 8);
    std::copy_n(chain.begin(), outline.count, outline.hull.begin());
    return true;
}

void BoxOccluders::Build(const std::vector<MeshRenderer*>& renderers,
                         const glm::mat4& viewProjection, int width) {
    viewProjection_ = viewProjection;
    // The screen is 2 units wide here, so a pixel is 2 / width and the margin is one and a half
    // pixels: 0.0025 at a width of 1200.
    margin_ = 3.0f / float(std::max(width, 1));
    occluders_.clear();
    const Mesh& box = *Mesh::Primitive(PrimitiveType::Box);
    for (const MeshRenderer* renderer : renderers) {
        if (!IsOpaqueBox(*renderer)) continue;
        Outline outline;
        if (!OutlineOf(box.boundsMin, box.boundsMax,
                       viewProjection * renderer->transform().localToWorldMatrix(), outline) ||
            outline.count < 3)
            continue;
        // Too small to hide anything worth the test, or off the screen.
        const glm::vec2 size = outline.high - outline.low;
        // The shorter side must reach 24 / width: 0.02 at a width of 1200, or twelve pixels
        // across.
        if (std::min(size.x, size.y) >= 8.0f * margin_ && outline.low.x < 1.0f &&
            outline.high.x > -1.0f && outline.low.y < 1.0f && outline.high.y > -1.0f)
            occluders_.push_back(outline);
    }
}

bool BoxOccluders::IsOpaqueBox(const MeshRenderer& renderer) {
    const auto& materials = renderer.sharedMaterials();
    return renderer.mesh == Mesh::Primitive(PrimitiveType::Box) && !materials.empty() &&
           materials.front() && materials.front()->color().a >= 1.0f;
}

bool BoxOccluders::Holds(const Outline& occluder, glm::vec2 low, glm::vec2 high) const {
    if (low.x < occluder.low.x || low.y < occluder.low.y || high.x > occluder.high.x ||
        high.y > occluder.high.y)
        return false;
    // The hull is convex, so four corners inside it put the whole rectangle inside. A corner
    // exactly on an edge counts as inside.
    const glm::vec2 corners[4] = {low, {high.x, low.y}, high, {low.x, high.y}};
    for (int i = 0; i < occluder.count; ++i) {
        const glm::vec2 a = occluder.hull[std::size_t(i)];
        const glm::vec2 b = occluder.hull[std::size_t((i + 1) % occluder.count)];
        for (const glm::vec2& corner : corners) {
            if (Turn(a, b, corner) < 0.0f) return false;
        }
    }
    return true;
}

bool BoxOccluders::Hides(const Mesh& mesh, const glm::mat4& model) const {
    if (occluders_.empty()) return false;
    Outline outline;
    if (!OutlineOf(mesh.boundsMin, mesh.boundsMax, viewProjection_ * model, outline)) return false;
    const glm::vec2 low = outline.low - glm::vec2(margin_),
                    high = outline.high + glm::vec2(margin_);
    return std::any_of(occluders_.begin(), occluders_.end(), [&](const Outline& occluder) {
        // An occluder spanning depths 5 to 8 can hide a mesh starting at 9 but not one starting at
        // 7. The strict comparison also stops a box from hiding itself.
        return occluder.farthest < outline.nearest && Holds(occluder, low, high);
    });
}

}  // namespace engine
