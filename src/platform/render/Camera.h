#pragma once

#include <string>
#include <vector>

#include <glm/mat4x4.hpp>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

#include "platform/core/Color.h"
#include "platform/core/Component.h"
#include "platform/core/LayerMask.h"
#include "platform/core/Ray.h"

namespace engine {

// A perspective camera looking along its object's forward axis. Screen points are in pixels of
// the engine's screen, origin at the bottom left; their z is a distance along the view axis.
class Camera : public Component {
  public:
    float fieldOfView = 60.0f;  // vertical, degrees
    float nearClipPlane = 0.3f;
    float farClipPlane = 1000.0f;
    // Moves what the camera shows by an offset along its own axes without moving the camera
    // (a shake): aim, lighting and the camera's transform stay where they are.
    glm::vec3 viewOffset{0.0f};
    // The layers of what it draws.
    LayerMask cullingMask = LayerMask::Everything();

    // Named, the camera draws into the render texture of that name instead of the screen: its
    // colour and depth, targetWidth x targetHeight pixels, cleared to backgroundColor, no sky.
    // A UI RawImage shows it by the same name. Such a camera is never the main one, and its
    // screen points are pixels of the texture.
    std::string targetTexture;
    int targetWidth = 256;
    int targetHeight = 256;
    Color backgroundColor{0.0f, 0.0f, 0.0f, 0.0f};
    // Off, a texture camera draws only on its first frame and on the frame after each Refresh:
    // a still picture costs nothing once drawn.
    bool refreshEveryFrame = true;
    void Refresh() { refreshPending_ = true; }
    // Whether the camera draws into its texture this frame; clears a pending refresh.
    bool TakeRefresh();
    bool rendersToTexture() const { return !targetTexture.empty(); }

    // The camera the game sees through: the first enabled one tagged "MainCamera", else the
    // first enabled one; nullptr when there is none.
    static Camera* Main(const Engine& engine);
    // The same choice among `cameras`, in their order.
    static Camera* MainOf(const std::vector<Camera*>& cameras);

    // The size of what it draws, in pixels: the screen's or its texture's.
    glm::vec2 pixelSize() const;
    float aspect() const;
    glm::mat4 viewMatrix() const;
    glm::mat4 projectionMatrix() const;

    Ray ScreenPointToRay(glm::vec2 screenPoint) const;
    // x, y in pixels; z the distance in front of the camera (negative behind it).
    glm::vec3 WorldToScreenPoint(const glm::vec3& world) const;
    // The world point at screen (x, y) and distance z in front of the camera.
    glm::vec3 ScreenToWorldPoint(const glm::vec3& screen) const;

  protected:
    void OnEnable() override;
    void OnDisable() override;

  private:
    bool refreshPending_ = true;
};

}  // namespace engine
