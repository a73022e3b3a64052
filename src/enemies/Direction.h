#pragma once

#include <glm/geometric.hpp>
#include <glm/vec3.hpp>

namespace game {

// The unit direction from one point to another; zero when they coincide (a piece knocked off at
// its enemy's centre just drops).
inline glm::vec3 UnitDirection(const glm::vec3& from, const glm::vec3& to) {
    const glm::vec3 offset = to - from;
    const float length = glm::length(offset);
    return length > 1.0e-6f ? offset / length : glm::vec3(0.0f);
}

}  // namespace game
