#pragma once

#include <array>

#include <glm/vec3.hpp>

#include "platform/core/Component.h"
#include "platform/core/GameObject.h"
#include "platform/core/Handle.h"
#include "platform/core/LayerMask.h"

namespace engine {
class Camera;
class Collider;
}  // namespace engine

namespace game {

// Hangs the hands from a container ("HandContainer") that follows the camera's position exactly
// and its turns a little late, tells whether the hero is on the ground, and makes the footsteps,
// the jump sound and the wind from how fast the hands travel.
class HandsDynamicMovement : public engine::Component {
  public:
    float HandRotationSpeed = 3.5f;
    float HandRotationSpeedOnSwinning = 3.5f;
    float WindVolume = 0.2f;  // at full speed
    float WindMaxVelocity = 4.0f, WindMinVelocity = 2.0f;
    engine::LayerMask GroundCheckMask;
    float VelocityMax = 2.0f;  // the footsteps' limit of the speed measure
    float VelocityDamp = 3.0f;
    float VelocityRunThreshold = 1.0f;
    float checkRate = 0.04f;  // seconds between ground checks
    float checkRaduis = 1.0f, checkHeight = 1.0f;
    float StepSoundRates = 0.2f;  // speed x time walked per footstep
    bool IsOnSwinning = false;
    engine::Handle<engine::Camera> mainCamera;
    float orgFov = 0.0f, currentFov = 0.0f;
    engine::Handle<engine::GameObject> handCon;
    glm::vec3 handLocalPosition{0.0f};
    // Trails the hands; its distance from them is the speed measure.
    glm::vec3 lastPosition{0.0f};
    std::array<engine::Handle<engine::Collider>, 1> collidersBuffer;
    bool isOnGround = false;
    bool isLeftGround = false;  // walked on the ground since the last jump sound
    float time = 0.0f, timeSoundDelay = 0.0f;

    // Puts the hands in their container in front of the main camera. A second call keeps the
    // container it made the first time.
    void InitHandsMovement();
    // The hands back at rest in the container, the container on the camera.
    void revive();

  protected:
    void OnUpdate() override;
    void OnLateUpdate() override;

  private:
    void CheckGround(float deltaTime);
    void Wind(float speed, bool dead, float deltaTime);
    void Footsteps(float speed, float deltaTime);
};

}  // namespace game
