/*
 * Carries the hands along with the camera and derives a speed measure from their motion to drive
 * the sounds. InitHandsMovement has to run first, because the late update and revive do nothing
 * without the container and camera it stores. Each update refreshes the ground state, then the
 * speed, then the wind and footsteps that depend on both. The late update then places the
 * container at the view.
 */
#include "hero/HandsDynamicMovement.h"

#include <algorithm>

#include "feedback/SoundManager.h"
#include "hero/Player.h"
#include "platform/core/Engine.h"
#include "platform/core/Scene.h"
#include "platform/log/Log.h"
#include "platform/math/Interpolation.h"
#include "platform/physics/Physics.h"
#include "platform/render/Camera.h"

namespace game {

namespace {

constexpr float kHandsDepth = 0.32f;  // how far in front of the camera the hands hang
constexpr float kWindFade = 3.0f;     // rate at which the wind dies down on the ground

}  // namespace

void HandsDynamicMovement::InitHandsMovement() {
    engine::Camera* camera = engine::Camera::Main(engine());
    if (!camera) {
        engine::Log::Error("HandsDynamicMovement on \"{}\": no main camera to hang the hands from",
                           gameObject().name());
        return;
    }
    mainCamera = camera;
    orgFov = currentFov = camera->fieldOfView;
    const glm::vec3 cameraPosition = camera->transform().position();
    if (!handCon) handCon = &gameObject().scene().CreateObject("HandContainer");
    handCon->transform().SetPosition(cameraPosition);

    engine::Transform& hands = transform();
    // The height is read before the parent changes, while it is still relative to the old parent.
    // On a second call the hands already hang in the container, so the same height comes back.
    handLocalPosition = glm::vec3(0.0f, hands.localPosition().y, kHandsDepth);
    gameObject().SetParent(handCon.Get());
    hands.SetLocalRotation(glm::quat(1.0f, 0.0f, 0.0f, 0.0f));
    hands.SetLocalPosition(handLocalPosition);
    // Starting the trailing point at the hands makes the speed measure begin at zero, so the move
    // into place is not heard as travel.
    lastPosition = hands.position();
}

void HandsDynamicMovement::revive() {
    engine::Camera* camera = mainCamera.Get();
    if (!handCon || !camera) return;
    // A dead hero's hands tumbled away with a body of their own: back to rest, upright.
    transform().SetLocalPosition(handLocalPosition);
    transform().SetLocalRotation(glm::quat(1.0f, 0.0f, 0.0f, 0.0f));
    const engine::Transform& view = camera->transform();
    // The turn is set outright here instead of eased, and the trailing point is reset below, so a
    // jump to the revival place makes no wind or steps.
    handCon->transform().SetPositionAndRotation(view.position(), view.rotation());
    lastPosition = transform().position();
}

void HandsDynamicMovement::OnUpdate() {
    const float deltaTime = engine().time().deltaTime();
    CheckGround(deltaTime);
    const glm::vec3 hands = transform().position();
    // The trailing point closes part of the gap each frame, so the remaining gap grows with speed.
    // At a steady 3 units a second and VelocityDamp 3, it settles near 1 when frames are short.
    lastPosition = engine::Lerp(lastPosition, hands, deltaTime * VelocityDamp);
    const float speed = glm::distance(hands, lastPosition);
    const Player* player = Player::Instance.Get();
    const bool dead = player && player->die;
    Wind(speed, dead, deltaTime);
    // Only the footsteps get the limited speed; the wind uses the full value.
    if (!dead) Footsteps(std::clamp(speed, 0.0f, VelocityMax), deltaTime);
}

void HandsDynamicMovement::CheckGround(float deltaTime) {
    // Between checks isOnGround keeps its last answer. With a rate of 0.04 and frames of 0.016 s,
    // the check runs on every third frame, at 0.048.
    time += deltaTime;
    if (time < checkRate) return;
    time = 0.0f;
    const glm::vec3 centre = transform().position() - glm::vec3(0.0f, checkHeight, 0.0f);
    // Trigger zones along the path are not ground.
    isOnGround = engine::Physics::OverlapSphereNonAlloc(
                     centre, checkRaduis, collidersBuffer, GroundCheckMask,
                     engine::QueryTriggerInteraction::Ignore) > 0;
}

void HandsDynamicMovement::Wind(float speed, bool dead, float deltaTime) {
    const SoundManager* sound = SoundManager::Instance.Get();
    engine::AudioSource* wind = sound ? sound->MainAudioSourceWind_.Get() : nullptr;
    if (!wind) return;
    if (isOnGround || dead) {
        wind->volume = engine::Lerp(wind->volume, 0.0f, deltaTime * kWindFade);
        return;
    }
    // Without a speed scale the wind blows in full as soon as the hero is fast enough.
    const float loudness = WindMaxVelocity > 0.0f
                               ? engine::Clamp01((speed - WindMinVelocity) / WindMaxVelocity)
                               : (speed > WindMinVelocity ? 1.0f : 0.0f);
    wind->volume = WindVolume * loudness;
}

void HandsDynamicMovement::Footsteps(float speed, float deltaTime) {
    // isLeftGround is set only by moving fast enough on the ground, so leaving it after standing
    // still makes no jump sound, and one departure makes just one.
    if (isLeftGround && !isOnGround) {
        PlaySound(clip::jump);
        isLeftGround = false;
    }
    if (!isOnGround || speed < VelocityRunThreshold) {
        // Slowing down or leaving the ground discards the part of a step already covered.
        timeSoundDelay = 0.0f;
        return;
    }
    isLeftGround = true;
    // Faster movement shortens the gap between steps: with StepSoundRates 0.2, a speed of 1 gives
    // a step about every 0.2 s and a speed of 2 every 0.1 s.
    timeSoundDelay += speed * deltaTime;
    if (timeSoundDelay < StepSoundRates) return;
    PlaySound(clip::Steps);
    timeSoundDelay = 0.0f;
}

void HandsDynamicMovement::OnLateUpdate() {
    const Player* player = Player::Instance.Get();
    engine::Camera* camera = mainCamera.Get();
    if (!player || !player->gameStarted || !handCon || !camera) return;
    const engine::Transform& view = camera->transform();
    // At a rate of 3.5, a 0.02 s frame covers 7 percent of the turn still missing, which is what
    // makes the hands lag behind the view.
    const float rate = IsOnSwinning ? HandRotationSpeedOnSwinning : HandRotationSpeed;
    engine::Transform& container = handCon->transform();
    // Limited to 0..1: a long frame catches the camera up instead of turning past it.
    container.SetPositionAndRotation(
        view.position(),
        engine::Slerp(container.rotation(), view.rotation(), engine().time().deltaTime() * rate));
}

}  // namespace game
