/*
 * Pairs a cannon with an enemy, fires balls on a timer and turns toward the hero. OnStart gives
 * cannon and operator a reference to each other; GameStarted then creates the aiming object and
 * starts the Firing routine, which calls Shoot for each ball. OnUpdate does nothing until that
 * aiming object exists. Cancel sets `_die`, which Shoot checks, and passes the cancellation on to
 * the recorded balls.
 */
#include "weapons/Cannon.h"

#include "enemies/Effects.h"
#include "enemies/Enemy.h"
#include "hero/Player.h"
#include "platform/animation/Animator.h"
#include "platform/core/Engine.h"
#include "platform/log/Log.h"
#include "platform/math/Interpolation.h"
#include "platform/scene/SceneManager.h"
#include "weapons/Bullet.h"

namespace game {

namespace {

constexpr float kFirstShotDelay = 2.0f;
constexpr float kVfxSeconds = 2.0f;

}  // namespace

void Cannon::OnStart() {
    Enemy* operatorFound = Enemy::NearestWithoutHostage(engine(), transform().position());
    myEnemy = operatorFound;
    if (operatorFound) {
        operatorFound->cannon = this;
    } else {
        engine::Log::Warning("Cannon: '{}' has no enemy to work it", gameObject().name());
    }
}

void Cannon::GameStarted() {
    if (_shoot) return;
    _shoot = true;
    targetRotation = &gameObject().scene().CreateObject("Cannon Target Rotation");
    targetRotation->transform().SetPosition(transform().position());
    if (Enemy* operatorEnemy = myEnemy.Get()) {
        operatorEnemy->run = false;
        if (operatorEnemy->anim) operatorEnemy->anim->SetTrigger("Cannon");
    }
    StartRoutine(Firing());
}

engine::Routine Cannon::Firing() {
    co_await engine::WaitSeconds{kFirstShotDelay};
    // The loop has no exit of its own: after Cancel it keeps waking, and Shoot returns at once.
    while (true) {
        Shoot();
        co_await engine::WaitSeconds{timeToShoot};
    }
}

void Cannon::Shoot() {
    if (_die) return;
    if (anim) anim->SetTrigger("Shoot");
    if (!shootPoint) return;
    const engine::Transform& muzzle = shootPoint->transform();
    if (engine::GameObject* effect = SpawnEffect(*this, vfx, muzzle.position(), kVfxSeconds))
        effect->transform().SetRotation(muzzle.rotation());
    auto* scenes = engine().GetSystem<engine::SceneManager>();
    engine::GameObject* ball =
        scenes ? scenes->Instantiate(bullet, muzzle.position(), muzzle.rotation()) : nullptr;
    if (Bullet* flying = ball ? ball->GetComponent<Bullet>() : nullptr) {
        bullets.emplace_back(flying);
    } else if (ball) {
        engine::Log::Error("Cannon: template '{}' carries no Bullet", bullet.name());
        // Without a Bullet nothing would move or end the object, so it is removed at once.
        engine().Destroy(*ball);
    }
}

void Cannon::OnUpdate() {
    const Player* player = Player::Instance.Get();
    if (!targetRotation || !player) return;
    const glm::vec3 hero = player->transform().position();
    engine::Transform& aim = targetRotation->transform();
    // Aiming at its own height keeps the turn level, whatever the hero's height.
    aim.LookAt({hero.x + 1.0f, aim.position().y, hero.z});
    transform().SetRotation(
        engine::Slerp(transform().rotation(), aim.rotation(), 2.0f * engine().time().deltaTime()));
}

void Cannon::Cancel() {
    _die = true;
    for (const auto& ball : bullets) {
        // No rope stopped these balls, so there is none to destroy.
        if (ball) ball->Cancel(nullptr);
    }
}

void Cannon::OnDestroy() {
    // The aiming object was created without the cannon as parent, so it has to be destroyed
    // separately.
    if (targetRotation) engine().Destroy(*targetRotation);
}

}  // namespace game
