/*
 * Stores a line's points and turns them into a camera-facing triangle strip. BuildRibbon moves a
 * copy of the points to world space, measures the distance along them, then widens each point
 * sideways, with width and colour taken at its share of the length. Fewer than two points give an
 * empty ribbon.
 */
#include "platform/render/LineRenderer.h"

#include <glm/geometric.hpp>

#include "platform/core/Transform.h"
#include "platform/log/Log.h"

namespace engine {
namespace {

Color Mix(const Color& a, const Color& b, float t) {
    return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t,
            a.a + (b.a - a.a) * t};
}

}  // namespace

void LineRenderer::SetPositionCount(int count) {
    positions_.resize(count < 0 ? 0 : static_cast<std::size_t>(count), glm::vec3(0.0f));
}

void LineRenderer::SetPosition(int index, const glm::vec3& position) {
    if (index < 0 || index >= positionCount()) {
        Log::Error("LineRenderer: point {} set on a line of {} points", index, positionCount());
        return;
    }
    positions_[index] = position;
}

glm::vec3 LineRenderer::GetPosition(int index) const {
    if (index < 0 || index >= positionCount()) return glm::vec3(0.0f);
    return positions_[index];
}

float LineRenderer::WidthAt(float fraction) const {
    return (startWidth + (endWidth - startWidth) * fraction) * widthMultiplier;
}

std::vector<LineRenderer::RibbonVertex> LineRenderer::BuildRibbon(
    const glm::vec3& cameraPosition) const {
    std::vector<RibbonVertex> ribbon;
    const std::size_t count = positions_.size();
    if (count < 2) return ribbon;
    std::vector<glm::vec3> points(positions_);
    if (!useWorldSpace) {
        for (glm::vec3& point : points)
            point = transform().TransformPoint(point);
    }
    // Distance travelled up to each point, so width and colour follow length and not point count:
    // points at 0, 1 and 4 get the fractions 0, 0.25 and 1.
    std::vector<float> along(count, 0.0f);
    for (std::size_t i = 1; i < count; ++i)
        along[i] = along[i - 1] + glm::distance(points[i - 1], points[i]);
    const float length = along.back();
    ribbon.reserve(count * 2);
    glm::vec3 lastSide{0.0f, 1.0f, 0.0f};
    for (std::size_t i = 0; i < count; ++i) {
        // The direction from the previous to the next point, which averages the bend at a corner;
        // the end points use their one segment.
        const glm::vec3 tangent = points[i + 1 < count ? i + 1 : i] - points[i > 0 ? i - 1 : i];
        glm::vec3 side = glm::cross(tangent, cameraPosition - points[i]);
        // Points on top of each other, or a segment pointing at the camera, keep the last side.
        if (glm::dot(side, side) > 1e-12f) lastSide = glm::normalize(side);
        // When all points coincide there is no length to divide by, so the point's index sets the
        // fraction.
        const float fraction = length > 0.0f ? along[i] / length : float(i) / (count - 1);
        const glm::vec3 half = lastSide * (WidthAt(fraction) * 0.5f);
        const Color color = Mix(startColor, endColor, fraction);
        ribbon.push_back({points[i] - half, color});
        ribbon.push_back({points[i] + half, color});
    }
    return ribbon;
}

}  // namespace engine
