/*
 * Chooses the main camera and converts points between the world and the screen. An enabled camera
 * is joined to the render system and leaves it when disabled. The matrices are computed afresh on
 * each call from the transform, the fields and the pixel size, so both directions of conversion
 * follow changes at once.
 */
#include "platform/render/Camera.h"

#include <glm/gtc/matrix_transform.hpp>

#include "platform/core/Engine.h"
#include "platform/render/RenderSystem.h"

namespace engine {

Camera* Camera::Main(const Engine& engine) {
    return MainOf(engine.FindObjectsOfType<Camera>());
}

Camera* Camera::MainOf(const std::vector<Camera*>& cameras) {
    Camera* first = nullptr;
    for (Camera* camera : cameras) {
        if (!camera->enabled() || camera->rendersToTexture()) continue;
        // A tagged camera wins wherever it stands in the list; the first usable one is kept as the
        // fallback.
        if (camera->gameObject().CompareTag("MainCamera")) return camera;
        if (!first) first = camera;
    }
    return first;
}

void Camera::OnEnable() {
    RenderSystem::Join(*this);
}

void Camera::OnDisable() {
    RenderSystem::Leave(*this);
}

// Call this once a frame: a second call would find the request already cleared and report false
// for a still camera.
bool Camera::TakeRefresh() {
    const bool draw = refreshEveryFrame || refreshPending_;
    refreshPending_ = false;
    return draw;
}

glm::vec2 Camera::pixelSize() const {
    if (rendersToTexture()) return {float(targetWidth), float(targetHeight)};
    const Screen& screen = engine().screen();
    return {float(screen.width), float(screen.height)};
}

float Camera::aspect() const {
    const glm::vec2 size = pixelSize();
    return size.y > 0.0f ? size.x / size.y : 1.0f;
}

glm::mat4 Camera::viewMatrix() const {
    // World space is left-handed with +Z forward; GL's eye space looks down -Z.
    const glm::quat rotation = transform().rotation();
    // The offset is rotated so that it runs along the camera's axes. The object's scale is left
    // out, so it cannot distort the view.
    const glm::mat4 eye =
        glm::translate(glm::mat4(1.0f), transform().position() + rotation * viewOffset) *
        glm::mat4_cast(rotation);
    return glm::scale(glm::mat4(1.0f), {1.0f, 1.0f, -1.0f}) * glm::inverse(eye);
}

glm::mat4 Camera::projectionMatrix() const {
    return glm::perspective(glm::radians(fieldOfView), aspect(), nearClipPlane, farClipPlane);
}

Ray Camera::ScreenPointToRay(glm::vec2 screenPoint) const {
    // The ray starts on the near plane, not at the eye; a second point one unit deeper gives its
    // direction.
    const glm::vec3 near = ScreenToWorldPoint({screenPoint, nearClipPlane});
    const glm::vec3 far = ScreenToWorldPoint({screenPoint, nearClipPlane + 1.0f});
    return {near, glm::normalize(far - near)};
}

glm::vec3 Camera::WorldToScreenPoint(const glm::vec3& world) const {
    const glm::vec4 eye = viewMatrix() * glm::vec4(world, 1.0f);
    const glm::vec4 clip = projectionMatrix() * eye;
    const glm::vec2 size = pixelSize();
    // A point level with the eye has w of 0 and no screen position, so x and y are returned as 0.
    if (clip.w == 0.0f) return {0.0f, 0.0f, -eye.z};
    const glm::vec2 ndc = glm::vec2(clip) / clip.w;
    return {(ndc.x * 0.5f + 0.5f) * size.x, (ndc.y * 0.5f + 0.5f) * size.y, -eye.z};
}

glm::vec3 Camera::ScreenToWorldPoint(const glm::vec3& screen) const {
    const glm::vec2 size = pixelSize();
    const glm::vec2 ndc{screen.x / size.x * 2.0f - 1.0f, screen.y / size.y * 2.0f - 1.0f};
    // Back through the projection to eye space, on the plane at depth z.
    const glm::mat4 inverseProjection = glm::inverse(projectionMatrix());
    glm::vec4 eye = inverseProjection * glm::vec4(ndc, -1.0f, 1.0f);
    eye /= eye.w;
    // Scaled to z = -1, the direction times a depth of 10 lands on the plane z = -10. The depth of
    // -1 unprojected above therefore does not affect the result.
    const glm::vec3 direction = glm::vec3(eye) / -eye.z;
    const glm::vec3 onPlane = direction * screen.z;
    return glm::vec3(glm::inverse(viewMatrix()) * glm::vec4(onPlane, 1.0f));
}

}  // namespace engine
