/*
 * Helpers that let props act by the running world: they read it from GameManager, set the camera's
 * view, sink a pressed prop's base and slide a door. FrameSwitch works out the door's target,
 * which the caller keeps along with a velocity and passes to SlideDoor frame by frame.
 */
#include "props/BonusProps.h"

#include "flow/GameManager.h"
#include "platform/core/GameObject.h"
#include "platform/core/Transform.h"
#include "platform/math/Smoothing.h"
#include "platform/render/Camera.h"

namespace game {

namespace {

constexpr float kPressDepth = 0.006f;

}  // namespace

int CurrentWorld() {
    return GameManager::Instance ? GameManager::Instance->world : 0;
}

int BonusWorld() {
    return GameManager::InBonusLevel() ? GameManager::Instance->world : 0;
}

void SetBonusFieldOfView(engine::Engine& engine, float degrees) {
    if (!GameManager::InBonusLevel()) return;
    if (engine::Camera* camera = engine::Camera::Main(engine)) camera->fieldOfView = degrees;
}

int FrameSwitch(engine::Engine& engine, const engine::GameObject* door, glm::vec3& targetPos) {
    const int world = BonusWorld();
    if (world == 8) SetBonusFieldOfView(engine, 45.0f);
    if (world == 5) {
        SetBonusFieldOfView(engine, 60.0f);
        // Measured from where the door stands now, so call this before it moves: a door at x = 5
        // gets the target x = 2.8. Without a door, or in another world, targetPos is left as it
        // was.
        if (door) targetPos = door->transform().position() - kDoorSlide;
    }
    return world;
}

void SinkBase(engine::GameObject& pressed) {
    engine::GameObject* base = pressed.parent();
    if (!base) return;
    engine::Transform& moved = base->transform();
    // Each call sinks the base further, so the caller must see to it that a press counts once.
    moved.SetLocalPosition(moved.localPosition() - glm::vec3(0.0f, kPressDepth, 0.0f));
}

void SlideDoor(engine::GameObject& door, const glm::vec3& target, glm::vec3& velocity,
               float smoothTime, float deltaTime) {
    engine::Transform& moved = door.transform();
    moved.SetPosition(
        engine::SmoothDamp(moved.position(), target, velocity, smoothTime, deltaTime));
}

}  // namespace game
