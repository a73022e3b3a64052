#pragma once

#include <array>

#include <glm/mat4x4.hpp>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

namespace engine {

// The part of a rectangle of the screen, in clip space, where the view looks above the horizon:
// the rectangle cut by the line where the view direction is level. A convex polygon of up to
// five corners, counter-clockwise; empty when that part of the screen sees no sky.
struct SkyArea {
    std::array<glm::vec2, 5> corners{};
    int count = 0;

    // `inverseViewProjection` takes clip space back to the world; `eye` is the camera's place;
    // `low` and `high` are the rectangle's corners (the whole screen by default).
    static SkyArea Of(const glm::mat4& inverseViewProjection, const glm::vec3& eye,
                      glm::vec2 low = {-1, -1}, glm::vec2 high = {1, 1});
};

}  // namespace engine
