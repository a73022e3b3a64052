#pragma once

#include <glm/vec3.hpp>

namespace engine {
class Camera;
class GameObject;
}  // namespace engine

namespace game {

// Shows a flat marker (drawn in its XY plane) over `point`: facing `camera`, spanning
// `screenShare` of the screen's height, and brought along the line of sight to just beyond the
// hands, so it reads the same near and far and nothing in the street hides it.
void PlaceScreenMarker(engine::GameObject& marker, const engine::Camera& camera,
                       const glm::vec3& point, float screenShare);

}  // namespace game
