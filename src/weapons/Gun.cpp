/*
 * Turns animation events into shots and thrown guns, all of them spawned as Bomb objects that are
 * shown first and then shot. GunShoot spends one count for each pair of muzzles, and ThrowGun
 * passes a hand's gun to Throw, which replaces the held object with a flying one.
 */
#include "weapons/Gun.h"

#include "enemies/Boss.h"
#include "enemies/Effects.h"
#include "platform/animation/Animator.h"
#include "platform/core/Engine.h"
#include "weapons/Bomb.h"

namespace game {

namespace {

constexpr float kSmokeSeconds = 2.0f;
const glm::quat kNoRotation(1.0f, 0.0f, 0.0f, 0.0f);

}  // namespace

void Gun::GunShoot() {
    // A count of 4 allows four events, so up to eight shots; an unset muzzle is skipped but the
    // count still falls.
    if (shootCount <= 0) return;
    for (const auto& muzzle : {rightPoint, leftPoint}) {
        if (!muzzle) continue;
        const engine::Transform& point = muzzle->transform();
        if (Bomb* shot = Bomb::Spawn(*this, bullet, point.position(), kNoRotation)) {
            // Both shots follow the right muzzle until they leave it.
            shot->Show(rightPoint.Get(), nullptr, boss.Get());
            shot->Shoot();
        }
        if (engine::GameObject* effect = SpawnEffect(*this, smoke, point.position(), kSmokeSeconds))
            effect->transform().SetRotation(point.rotation());
    }
    --shootCount;
}

void Gun::ThrowGun() {
    if (letGun) {
        Throw(letGun);
        if (anim) anim->SetBool("Left", true);
        return;
    }
    if (rightGun) Throw(rightGun);
    if (anim) anim->SetBool("Walk", true);
    if (boss) {
        boss->gunShoot = false;
        // The boss stops being a gunner only at the right-hand throw, since the left-hand branch
        // has already returned.
        boss->gunner = false;
    }
    IsGunThrowed = true;
}

void Gun::Throw(engine::Handle<engine::GameObject>& held) {
    const engine::Transform& hand = held->transform();
    if (Bomb* thrown = Bomb::Spawn(*this, gun, hand.position(), hand.rotation())) {
        thrown->Show(held.Get(), nullptr, boss.Get());
        thrown->Shoot();
    }
    engine().Destroy(*held);
    held = nullptr;  // thrown: the next throw takes the other hand's gun
}

}  // namespace game
