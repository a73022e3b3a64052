/*
 * Flies an arrow at the hero in an arc and lets it fall when it hits, is blocked or loses its
 * enemy. OnStart records the starting distance and creates a helper that OnUpdate moves along the
 * straight path; the arc is added to the helper's height. OnLateUpdate then handles only rotation,
 * using the distance OnUpdate measured. Explosion hands the object to physics and removes this
 * component, and OnDestroy clears the helpers.
 */
#include "weapons/BowArrow.h"

#include <glm/geometric.hpp>
#include <glm/gtc/constants.hpp>

#include "enemies/Enemy.h"
#include "hero/Player.h"
#include "platform/core/Engine.h"
#include "platform/math/Interpolation.h"
#include "platform/math/Smoothing.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Rigidbody.h"

namespace game {

namespace {

constexpr float kDropForce = 50.0f;

}  // namespace

void BowArrow::OnStart() {
    if (!_rb) _rb = GetComponent<engine::Rigidbody>();
    if (_rb) {
        _rb->useGravity = false;
        // The code moves the transform itself, so physics is held off until Explosion reverses
        // both settings.
        _rb->isKinematic = true;
    }
    const glm::vec3 position = transform().position();
    previousPosition_ = position;
    _heightObject = &gameObject().scene().CreateObject("Height");
    _heightObject->transform().SetPosition(position);
    _originalHeight = position.y;
    if (const Player* player = Player::Instance.Get()) {
        transform().LookAt(player->transform().position());
        _originDistance = glm::distance(position, player->transform().position());
    }
}

void BowArrow::OnUpdate() {
    if (myEnemy) {
        // Remembers that there was an enemy, so that losing one can be told from never having had
        // one.
        _haveEnemy = true;
        if (myEnemy->killed) {
            Explosion(false, nullptr);
            return;
        }
    } else if (_haveEnemy) {
        Explosion(false, nullptr);
        return;
    }
    const Player* player = Player::Instance.Get();
    if (!player || !_heightObject) return;
    const glm::vec3 hero = player->transform().position();
    glm::vec3 position = transform().position();
    previousPosition_ = position;
    // With an arc, the starting height stands in for the current one, so the rise does not count
    // towards the distance.
    const glm::vec3 measured{position.x, maxHeight != 0.0f ? _originalHeight : position.y,
                             position.z};
    distance = glm::distance(measured, hero);
    if (distance < distanceToKill) {
        Explosion(true, nullptr);
        return;
    }
    const float step = speed * engine().time().deltaTime();
    engine::Transform& flat = _heightObject->transform();
    flat.SetPosition(engine::MoveTowards(flat.position(), hero, step));
    position = engine::MoveTowards(position, hero, step);
    if (_originDistance > 0.0f) {
        // With a starting distance of 10, 5 left and maxHeight 2, the arrow is sin(pi/2) * 2 = 2
        // units above the straight path.
        position.y =
            flat.position().y + std::sin(distance / _originDistance * glm::pi<float>()) * maxHeight;
    }
    transform().SetPosition(position);
}

void BowArrow::OnLateUpdate() {
    const Player* player = Player::Instance.Get();
    const float deltaTime = engine().time().deltaTime();
    // A larger test delays the turn: at 2 and a starting distance of 10 it begins within 5 units.
    // Zero turns it off.
    if (!randomRotate && player && test != 0.0f && distance < _originDistance / test) {
        if (!targetRotation) targetRotation = &gameObject().scene().CreateObject("Target Rotation");
        engine::Transform& aim = targetRotation->transform();
        aim.SetPosition(previousPosition_);
        aim.LookAt(player->transform().position());
        transform().SetRotation(engine::Slerp(transform().rotation(), aim.rotation(), deltaTime));
    }
    const float degrees = static_cast<float>(engine().random().Range(100, 150)) * deltaTime;
    if (randomRotate) {
        transform().Rotate(glm::vec3(degrees));
    } else if (gameObject().childCount() > 0) {
        gameObject().child(0)->transform().Rotate({0.0f, 0.0f, 2.0f * degrees});
    }
}

void BowArrow::Explosion(bool killPlayer, engine::GameObject* web) {
    if (IsDestroying()) return;
    if (web) engine().Destroy(*web);
    if (killPlayer) {
        if (Player* player = Player::Instance.Get()) player->KillMe();
    }
    if (auto* collider = GetComponent<engine::Collider>()) collider->isTrigger = false;
    if (engine::Rigidbody* body = _rb ? _rb.Get() : GetComponent<engine::Rigidbody>()) {
        body->isKinematic = false;
        body->useGravity = true;
        body->AddForce(glm::vec3(0.0f, kDropForce, 0.0f));
    }
    // Destroys the component, not the object, so the arrow's body stays in the scene and falls.
    engine().Destroy(*this);
}

void BowArrow::OnDestroy() {
    for (engine::Handle<engine::GameObject>* helper : {&_heightObject, &targetRotation}) {
        if (*helper) engine().Destroy(**helper);
    }
}

}  // namespace game
