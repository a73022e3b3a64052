#include "platform/render/SkyOcclusion.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include <glm/vec4.hpp>

#include "platform/core/Transform.h"
#include "platform/render/BoxOccluders.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/SkyArea.h"

namespace engine {
namespace {

// The top and bottom of an outline's hull on the vertical line at `x`: the highest and lowest
// points, at x, of the segments between its corners. False when the line misses the outline.
bool SpanAt(const std::array<glm::vec2, 8>& outline, float x, float& top, float& bottom) {
    // Starting the wrong way round leaves top below bottom when no segment reaches x, which the
    // return reports as a miss.
    top = std::numeric_limits<float>::lowest();
    bottom = std::numeric_limits<float>::max();
    for (std::size_t i = 0; i < outline.size(); ++i) {
        // Pairs that are not hull edges lie inside the hull and cannot widen the span, so the hull
        // itself need not be worked out.
        for (std::size_t j = i; j < outline.size(); ++j) {
            const glm::vec2 a = outline[i], b = outline[j];
            if (x < std::min(a.x, b.x) || x > std::max(a.x, b.x)) continue;
            // An upright segment would divide by zero here, so its upper end counts for the top
            // and its lower end for the bottom.
            const float y =
                a.x == b.x ? std::max(a.y, b.y) : a.y + (b.y - a.y) * (x - a.x) / (b.x - a.x);
            const float low = a.x == b.x ? std::min(a.y, b.y) : y;
            top = std::max(top, y);
            bottom = std::min(bottom, low);
        }
    }
    return top >= bottom;
}

}  // namespace

void SkyOcclusion::Build(const std::vector<MeshRenderer*>& renderers,
                         const glm::mat4& viewProjection) {
    outlines_.clear();
    const std::shared_ptr<const Mesh>& box = Mesh::Primitive(PrimitiveType::Box);
    for (const MeshRenderer* renderer : renderers) {
        if (!BoxOccluders::IsOpaqueBox(*renderer)) continue;
        const glm::mat4 toClip = viewProjection * renderer->transform().localToWorldMatrix();
        Outline outline{{},
                        glm::vec2(std::numeric_limits<float>::max()),
                        glm::vec2(std::numeric_limits<float>::lowest())};
        bool inFront = true;
        for (int corner = 0; corner < 8 && inFront; ++corner) {
            const glm::vec3 local{corner & 1 ? box->boundsMax.x : box->boundsMin.x,
                                  corner & 2 ? box->boundsMax.y : box->boundsMin.y,
                                  corner & 4 ? box->boundsMax.z : box->boundsMin.z};
            const glm::vec4 clip = toClip * glm::vec4(local, 1.0f);
            inFront = clip.w > 0.0f && clip.z > -clip.w;  // beyond the near plane
            const glm::vec2 point = glm::vec2(clip) / clip.w;
            outline.corners[std::size_t(corner)] = point;
            outline.low = glm::min(outline.low, point);
            outline.high = glm::max(outline.high, point);
        }
        // Narrower than a band, or wholly off the screen's sky, it covers no band.
        if (inFront && outline.high.x - outline.low.x >= 2.0f / kBands && outline.high.y > -1.0f &&
            outline.low.x < 1.0f && outline.high.x > -1.0f)
            outlines_.push_back(outline);
    }
}

float SkyOcclusion::Cutoff(int band, float skyBottom) const {
    const float left = BandLeft(band), right = BandLeft(band + 1);
    // Boxes stacked or standing in a row hide the band together: a box that reaches down to
    // where the others' cover ends carries it up to its own top. Raised until no box lifts it.
    float cutoff = skyBottom;
    for (bool raised = true; raised;) {
        raised = false;
        for (const Outline& outline : outlines_) {
            if (outline.low.x > left || outline.high.x < right || outline.high.y <= cutoff ||
                outline.low.y > cutoff)
                continue;
            float topLeft, bottomLeft, topRight, bottomRight;
            if (!SpanAt(outline.corners, left, topLeft, bottomLeft) ||
                !SpanAt(outline.corners, right, topRight, bottomRight))
                continue;
            // The hull is convex: holding the band's corners, it holds the band between them.
            const float top = std::min(topLeft, topRight);
            if (std::max(bottomLeft, bottomRight) <= cutoff && top > cutoff) {
                cutoff = top;
                raised = true;
            }
        }
    }
    return cutoff;
}

void SkyOcclusion::Rectangles(const glm::mat4& inverseViewProjection, const glm::vec3& eye,
                              int width, int height, std::vector<glm::ivec4>& rectangles) const {
    rectangles.clear();
    // Whole pixels round the clip-space edges, so the rectangles hold every pixel of the sky;
    // their sides on the software renderer's 4-pixel blocks, so that no block is shaded for two
    // neighbouring rectangles.
    const auto column = [width](float x) { return (x + 1.0f) * 0.5f * float(width); };
    const auto blockBelow = [](float x) { return int(std::floor(x / kBlock)) * kBlock; };
    const auto blockAbove = [width](float x) {
        return std::min(width, int(std::ceil(x / kBlock)) * kBlock);
    };
    for (int band = 0; band < kBands; ++band) {
        const float left = BandLeft(band), right = BandLeft(band + 1);
        const SkyArea sky = SkyArea::Of(inverseViewProjection, eye, {left, -1.0f}, {right, 1.0f});
        if (sky.count == 0) continue;
        float bottom = 1.0f;
        for (int i = 0; i < sky.count; ++i)
            bottom = std::min(bottom, sky.corners[std::size_t(i)].y);
        const float from = Cutoff(band, bottom);
        if (from >= 1.0f) continue;
        const int x0 = blockBelow(column(left)), x1 = blockAbove(column(right));
        const int y0 = std::max(0, int(std::floor((from + 1.0f) * 0.5f * float(height))));
        if (!rectangles.empty() && rectangles.back().y == y0 &&
            rectangles.back().x + rectangles.back().z >= x0) {
            rectangles.back().z = x1 - rectangles.back().x;
        } else {
            rectangles.emplace_back(x0, y0, x1 - x0, height - y0);
        }
    }
}

}  // namespace engine
