#include "platform/render/SkyArea.h"

#include <glm/vec4.hpp>

namespace engine {

SkyArea SkyArea::Of(const glm::mat4& inverseViewProjection, const glm::vec3& eye, glm::vec2 low,
                    glm::vec2 high) {
    // A screen point's far point is M (x, y, 1, 1); its direction from the eye rises where
    // far.y - eye.y far.w > 0 (far.w keeps one sign over the screen). Both are linear in x and y,
    // so the sky is the side of a line.
    const auto row = [&](int r) {
        const glm::mat4& m = inverseViewProjection;
        return glm::vec3(m[0][r], m[1][r], m[2][r] + m[3][r]);  // x, y, and the constant
    };
    glm::vec3 rise = row(1) - eye.y * row(3);
    if (row(3).z < 0.0f) rise = -rise;  // far.w at the centre of the screen
    const auto height = [&](glm::vec2 p) { return rise.x * p.x + rise.y * p.y + rise.z; };

    const std::array<glm::vec2, 4> rectangle = {low, glm::vec2(high.x, low.y), high,
                                                glm::vec2(low.x, high.y)};
    SkyArea area;
    for (std::size_t i = 0; i < rectangle.size(); ++i) {
        const glm::vec2 from = rectangle[i], to = rectangle[(i + 1) % rectangle.size()];
        const float a = height(from), b = height(to);
        if (a > 0.0f) area.corners[std::size_t(area.count++)] = from;
        if ((a > 0.0f) != (b > 0.0f))
            area.corners[std::size_t(area.count++)] = from + (to - from) * (a / (a - b));
    }
    if (area.count < 3) area.count = 0;
    return area;
}

}  // namespace engine
