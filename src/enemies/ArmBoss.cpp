/*
 * Turns animation events into box throws: a Show event spawns a Bomb into one hand's handle, and
 * that hand's Shoot event launches it and empties the handle. `_done` links the phase events:
 * StopGunner or a first NormalBossWalk sets it, and only then do the walk events change the Boss.
 */
#include "enemies/ArmBoss.h"

#include "enemies/Boss.h"
#include "platform/animation/Animator.h"
#include "weapons/Bomb.h"

namespace game {

Boss* ArmBoss::OwnBoss() const {
    return GetComponent<Boss>();
}

engine::Animator* ArmBoss::BossAnimator() const {
    const Boss* own = OwnBoss();
    return own ? own->_anim.Get() : nullptr;
}

bool ArmBoss::Pinned() const {
    return boss && boss->stuckInWall;
}

void ArmBoss::Show(engine::Handle<engine::GameObject>& hand, engine::Handle<Bomb>& held) {
    if (Pinned()) return;
    held = Bomb::Spawn(*this, box);
    if (held) held->Show(hand.Get(), nullptr, boss.Get());
}

void ArmBoss::Shoot(engine::Handle<Bomb>& held) {
    if (Pinned() || !held) return;
    held->Shoot();
    // Forgetting the box makes a second Shoot event without a new Show do nothing.
    held = nullptr;
}

void ArmBoss::RightShow() {
    Show(rightPoint, _rightBox);
}

void ArmBoss::RightShoot() {
    Shoot(_rightBox);
}

void ArmBoss::LeftShow() {
    Show(leftPoint, _leftBox);
}

void ArmBoss::LeftShoot() {
    Shoot(_leftBox);
}

void ArmBoss::StopGunner() {
    _done = true;
    if (engine::Animator* controller = BossAnimator()) controller->SetBool("Stop Thorw", true);
}

void ArmBoss::walk() {
    // Before `_done` is set the boss stays in gunner mode, which keeps RunStep from walking it.
    if (!_done) return;
    if (Boss* own = OwnBoss()) own->gunner = false;
}

void ArmBoss::NormalBossWalk() {
    if (!_done) {
        _done = true;  // the next call makes the boss walk
        return;
    }
    if (Boss* own = OwnBoss()) {
        own->gunner = false;
        own->run = true;
    }
    if (engine::Animator* controller = BossAnimator()) {
        controller->SetBool("Shoot", false);
        controller->SetBool("Run", true);
    }
}

}  // namespace game
