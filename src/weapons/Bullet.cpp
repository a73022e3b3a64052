/*
 * Moves a shot toward the point where the hero stood at its start, and ends it in an effect.
 * OnStart fixes that point and the starting distance, which OnUpdate uses to steer, while hits are
 * tested against the hero's present place. Both a hit and Cancel finish in Explosion, where
 * `_cancel` decides whether the hero is hurt.
 */
#include "weapons/Bullet.h"

#include <glm/geometric.hpp>

#include "enemies/Effects.h"
#include "hero/Player.h"
#include "platform/core/Engine.h"
#include "platform/math/Smoothing.h"
#include "webs/HookRope.h"

namespace game {

namespace {

constexpr float kRiseSpeed = 0.5f;
constexpr float kEffectSeconds = 4.0f;

}  // namespace

void Bullet::OnStart() {
    const Player* player = Player::Instance.Get();
    if (!player) return;
    _target = player->transform().position();
    _distance = glm::distance(transform().position(), _target);
}

void Bullet::OnUpdate() {
    const Player* player = Player::Instance.Get();
    if (!player) return;
    const float deltaTime = engine().time().deltaTime();
    const glm::vec3 hero = player->transform().position();
    const glm::vec3 position = transform().position();
    // Height is left out of the hit test. With a starting distance of 15, the ball rises while
    // more than 10 units remain.
    const float distance = glm::distance(glm::vec3(position.x, hero.y, position.z), hero);
    if (distance > _distance / 1.5f) transform().Translate({0.0f, kRiseSpeed * deltaTime, 0.0f});
    if (distance < kHitDistance) {
        Explosion();
        return;
    }
    if (_cancel) return;
    transform().Rotate(glm::vec3(rotateSpeed * deltaTime));
    transform().SetPosition(
        engine::MoveTowards(transform().position(), _target, speed * deltaTime));
}

void Bullet::Explosion() {
    SpawnEffect(*this, exp, transform().position(), kEffectSeconds);
    gameObject().SetActive(false);
    if (_cancel) return;
    if (Player* player = Player::Instance.Get()) player->KillMe();
}

void Bullet::Cancel(HookRope* rope) {
    if (rope) engine().Destroy(rope->gameObject());
    // Must be set before Explosion, which would otherwise hurt the hero.
    _cancel = true;
    Explosion();
}

}  // namespace game
