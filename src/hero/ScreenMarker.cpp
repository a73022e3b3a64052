/*
 * Slides the marker along the line of sight to a small fixed depth and scales it by the view's
 * height there, which cancels out the effect of distance.
 */
#include "hero/ScreenMarker.h"

#include <algorithm>
#include <cmath>

#include <glm/geometric.hpp>
#include <glm/trigonometric.hpp>

#include "platform/core/GameObject.h"
#include "platform/math/Interpolation.h"
#include "platform/render/Camera.h"

namespace game {

void PlaceScreenMarker(engine::GameObject& marker, const engine::Camera& camera,
                       const glm::vec3& point, float screenShare) {
    // Beyond the hands, which stand half a metre in front of the camera.
    constexpr float kMarkerDepth = 1.2f;
    const engine::Transform& view = camera.transform();
    const glm::vec3 forward = view.forward();
    const float pointDepth = glm::dot(point - view.position(), forward);
    // A point 12 deep comes in to 1.2, one at 0.8 keeps its depth, and nothing goes nearer than
    // the near plane.
    const float depth = std::max(std::min(pointDepth, kMarkerDepth), camera.nearClipPlane);
    // At or behind the camera the ratio has no use, so the point stays put.
    const glm::vec3 at = pointDepth > 0.0f
                             ? view.position() + (point - view.position()) * (depth / pointDepth)
                             : point;
    const float screenHeight = 2.0f * depth * std::tan(glm::radians(camera.fieldOfView) * 0.5f);
    marker.transform().SetPositionAndRotation(at, engine::LookRotation(forward, view.up()));
    marker.transform().SetLocalScale(glm::vec3(screenHeight * screenShare));
}

}  // namespace game
