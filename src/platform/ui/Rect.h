#pragma once

#include <glm/common.hpp>
#include <glm/vec2.hpp>

namespace engine {

// An axis-aligned rectangle; on screen, in pixels with the origin at the bottom left.
struct Rect {
    glm::vec2 min{0.0f};
    glm::vec2 max{0.0f};

    glm::vec2 size() const { return max - min; }
    float width() const { return max.x - min.x; }
    float height() const { return max.y - min.y; }
    glm::vec2 center() const { return (min + max) * 0.5f; }
    // Edges included on the low side only, so two touching rects never both contain a point.
    bool Contains(glm::vec2 point) const {
        return point.x >= min.x && point.x < max.x && point.y >= min.y && point.y < max.y;
    }
    static Rect Intersection(const Rect& a, const Rect& b) {
        Rect r{glm::max(a.min, b.min), glm::min(a.max, b.max)};
        r.max = glm::max(r.max, r.min);
        return r;
    }

    friend bool operator==(const Rect&, const Rect&) = default;
};

}  // namespace engine
