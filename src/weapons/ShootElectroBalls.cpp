/*
 * Fires balls from a list of points in turn until the volleys are used up, then brings the boss
 * down. ShootBall only raises a flag; OnUpdate runs the `_shootTime` countdown and calls Shoot
 * whenever it has run out.
 */
#include "weapons/ShootElectroBalls.h"

#include "enemies/Boss.h"
#include "platform/core/Engine.h"
#include "weapons/Bomb.h"

namespace game {

namespace {

constexpr float kPauseBetweenVolleys = 2.0f;
constexpr int kLastPointOfAVolley = 2;

}  // namespace

void ShootElectroBalls::ShootBall() {
    _shoot = true;
}

void ShootElectroBalls::OnUpdate() {
    if (!_shoot) return;
    if (_shootTime > 0.0f) {
        _shootTime -= engine().time().deltaTime();
    } else {
        Shoot();
    }
}

void ShootElectroBalls::Shoot() {
    _shootTime = timeToShoot;
    if (ballPoint.empty()) {
        Stop();
        return;
    }
    if (_ballIndex >= static_cast<int>(ballPoint.size())) _ballIndex = 0;
    const int used = _ballIndex++;
    // An empty slot fires nothing but still takes its turn and its delay.
    if (engine::GameObject* point = ballPoint[used].Get()) {
        if (Bomb* ball = Bomb::Spawn(*this, electroBall, point->transform().position(),
                                     glm::quat(1.0f, 0.0f, 0.0f, 0.0f))) {
            ball->Show(point, nullptr, boss.Get());
            ball->Shoot();
        }
    }
    // Index 2 ends a volley, so the list needs at least three points; with three points and
    // `timeToHit` 3, nine balls are fired.
    if (used == kLastPointOfAVolley) {
        _shootTime = kPauseBetweenVolleys;
        --timeToHit;
    }
    if (timeToHit <= 0) Stop();
}

void ShootElectroBalls::Stop() {
    _shoot = false;
    if (!boss) boss = GetComponent<Boss>();
    if (boss) boss->GetDown();
}

}  // namespace game
