#pragma once

#include <vector>

#include <glm/vec3.hpp>

#include "platform/core/Color.h"
#include "platform/render/Renderer.h"

namespace engine {

// A ribbon through N points, turned to face the camera. Its width runs from startWidth to
// endWidth along its length, times widthMultiplier; its colour from startColor to endColor,
// times the first material's base colour.
class LineRenderer : public Renderer {
  public:
    struct RibbonVertex {
        glm::vec3 position;
        Color color;
    };

    float widthMultiplier = 1.0f;
    float startWidth = 0.1f;
    float endWidth = 0.1f;
    Color startColor;
    Color endColor;
    // Points are in world space, or else in the object's space.
    bool useWorldSpace = true;

    int positionCount() const { return static_cast<int>(positions_.size()); }
    // New points start at the origin; dropped points are forgotten.
    void SetPositionCount(int count);
    // Out-of-range indices are logged and ignored (reads answer the origin).
    void SetPosition(int index, const glm::vec3& position);
    glm::vec3 GetPosition(int index) const;
    void SetPositions(std::vector<glm::vec3> positions) { positions_ = std::move(positions); }
    const std::vector<glm::vec3>& positions() const { return positions_; }

    // Width at a fraction [0, 1] of the line's length.
    float WidthAt(float fraction) const;
    // Two vertices per point, a triangle strip, seen from `cameraPosition` (world space).
    std::vector<RibbonVertex> BuildRibbon(const glm::vec3& cameraPosition) const;

  private:
    std::vector<glm::vec3> positions_;
};

}  // namespace engine
