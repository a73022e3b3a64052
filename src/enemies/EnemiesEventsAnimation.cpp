/*
 * Turns animation events into bomb, arrow and arm-shot actions. A bomb that is taken is kept
 * twice: as the one in hand, which ShootBomb releases, and in `allBomb`, which Kill walks. Arm
 * shots are a chain of named delayed calls: ArmStartShoot schedules ArmStartShooting, which
 * schedules its own stop and any repeat.
 */
#include "enemies/EnemiesEventsAnimation.h"

#include "enemies/Boss.h"
#include "enemies/Enemy.h"
#include "platform/animation/Animator.h"
#include "weapons/Bomb.h"
#include "weapons/Bow.h"

namespace game {

namespace {

constexpr float kShootPulseSeconds = 0.2f;

}  // namespace

void EnemiesEventsAnimation::TakeRightBomb() {
    TakeBomb(rightHand);
}

void EnemiesEventsAnimation::TakeLeftBomb() {
    TakeBomb(leftBomb);
}

void EnemiesEventsAnimation::TakeBomb(const engine::Handle<engine::GameObject>& hand) {
    if (_killed || !bomb || !hand) return;
    Bomb* taken =
        Bomb::Spawn(*this, bomb, hand->transform().position(), glm::quat(1.0f, 0.0f, 0.0f, 0.0f));
    if (!taken) return;
    _bombWeHave = taken;
    if (enemy) {
        taken->Show(hand.Get(), enemy.Get(), nullptr);
    } else {
        taken->Show(hand.Get(), nullptr, boss.Get());
    }
    allBomb.emplace_back(taken);
}

void EnemiesEventsAnimation::ShootBomb() {
    if (_killed) return;
    if (Bomb* held = _bombWeHave.Get()) held->Shoot();
    _bombWeHave = nullptr;
}

void EnemiesEventsAnimation::ShootArrow() {
    if (_killed) return;
    if (bow) bow->ShootArrow();
}

void EnemiesEventsAnimation::RunAfterShooting() {
    // A boss's relay has no enemy to turn.
    Enemy* shooter = enemy.Get();
    if (_killed || !runAfterShooting || !shooter) return;
    shooter->gun = false;
    shooter->shoot = false;
    shooter->stopDistance = 0.5f;
    if (engine::Animator* animator = shooter->anim.Get()) {
        animator->SetBool("Run", true);
        animator->SetBool("Shoot", false);
    }
}

void EnemiesEventsAnimation::ArmStartShoot() {
    // `_stope` drops repeated events while the first shot is still waiting.
    if (_stope || _killed) return;
    _stope = true;
    if (arm) Invoke("ArmStartShooting", timeToShoot);
}

void EnemiesEventsAnimation::ArmStartShooting() {
    if (_killed) return;
    _stope = false;
    if (engine::Animator* animator = GetComponent<engine::Animator>())
        animator->SetBool("Shoot", true);
    Invoke("ArmStopShooting", kShootPulseSeconds);
    // With shootCount 2 and timeToShoot 1, pulses start about 1, 2 and 3 seconds after
    // ArmStartShoot. The count is used up, so a later start gives one pulse.
    if (shootCount > 0) {
        --shootCount;
        Invoke("ArmStartShooting", timeToShoot);
    }
}

// Does not check `_killed`, so a pulse begun just before Kill is still switched off.
void EnemiesEventsAnimation::ArmStopShooting() {
    if (engine::Animator* animator = GetComponent<engine::Animator>())
        animator->SetBool("Shoot", false);
}

void EnemiesEventsAnimation::Kill() {
    _killed = true;
    for (const auto& made : allBomb) {
        if (Bomb* thrown = made.Get()) thrown->Explosion(false, nullptr);
    }
}

}  // namespace game
