/*
 * Drives one throwing arm through its animator flags and animation events. StartShooting sets the
 * Shoot flag after a random delay; BoxShow creates a box and holds it disabled, OnUpdate keeps it
 * at boxPoint, and BoxShoot enables it and schedules the partner's turn. _boxGetIt joins these
 * steps: it is set when a box is taken in hand and cleared on release.
 */
#include "enemies/MiniIronArm.h"

#include "enemies/Enemy.h"
#include "platform/animation/Animator.h"
#include "platform/core/Engine.h"
#include "platform/log/Log.h"
#include "platform/scene/SceneManager.h"
#include "platform/tween/Tween.h"
#include "weapons/BowArrow.h"

namespace game {

namespace {

constexpr float kHeldBoxScale = 0.8f;
constexpr float kHandOverSeconds = 1.5f;

}  // namespace

void MiniIronArm::SetArmBool(const char* name, bool value) {
    if (auto* controller = GetComponent<engine::Animator>()) controller->SetBool(name, value);
}

void MiniIronArm::StartShooting() {
    // An arm with autoShoot set is started by its partner's TakeTurn instead.
    if (autoShoot) return;
    engine::DelayedCall(*this, engine().random().Range(0.5f, 3.5f),
                        [self = engine::Handle<MiniIronArm>(this)] {
                            if (self) self->SetArmBool("Shoot", true);
                        });
}

void MiniIronArm::BoxShow() {
    auto* scenes = engine().GetSystem<engine::SceneManager>();
    if (autoShoot || !boxPoint || !scenes) return;
    --shootNum;
    const engine::Transform& point = boxPoint->transform();
    engine::GameObject* held =
        scenes->Instantiate(box, point.position() + point.up() / 3.0f, point.rotation());
    if (!held) return;
    BowArrow* flying = held->GetComponent<BowArrow>();
    // Without a BowArrow there is nothing to hold or release later, so the new object is destroyed
    // at once.
    if (!flying) {
        engine::Log::Error("MiniIronArm: template '{}' carries no BowArrow", box.name());
        engine().Destroy(*held);
        return;
    }
    // Disabled so that the box does not fly while held; BoxShoot or the enemy's death enables it.
    flying->SetEnabled(false);
    flying->myEnemy = parent;
    held->transform().SetLocalScale(held->transform().localScale() * kHeldBoxScale);
    _boxGetIt = flying;
}

void MiniIronArm::OnUpdate() {
    if (!_boxGetIt) return;
    if (parent && parent->killed) {
        // Let go: a released box sees its enemy dead and falls harmlessly.
        _boxGetIt->SetEnabled(true);
        _boxGetIt = nullptr;
        return;
    }
    if (!boxPoint) return;
    const engine::Transform& point = boxPoint->transform();
    _boxGetIt->transform().SetPositionAndRotation(point.position() + point.up() / 3.0f,
                                                  point.rotation());
}

void MiniIronArm::TakeTurn() {
    autoShoot = false;
    SetArmBool("Shoot", true);
}

void MiniIronArm::BoxShoot() {
    // BoxShow has already counted this box: starting from 3, the counter reads 2, 1 and 0 at the
    // three throws, so the third one goes idle.
    if (shootNum <= 0) {
        SetArmBool("Idle", true);
        SetArmBool("Shoot", false);
    }
    if (otherArm) {
        engine::DelayedCall(*this, kHandOverSeconds, [partner = otherArm] {
            if (partner) partner->TakeTurn();
        });
    }
    if (parent) parent->run = true;
    if (BowArrow* flying = _boxGetIt.Get()) flying->SetEnabled(true);
    _boxGetIt = nullptr;
}

void MiniIronArm::Kill() {
    // A killed arm hands over at once, without the 1.5 s wait of a normal throw.
    if (otherArm) otherArm->TakeTurn();
    if (parent) parent->run = true;
    if (auto* controller = GetComponent<engine::Animator>()) controller->SetEnabled(false);
    SetEnabled(false);
}

}  // namespace game
