/*
 * Routes each hit on one body part through whatever protects it before the body takes it. A first
 * web enters the four-argument Stuck, which spends armour or an arm and otherwise falls through to
 * the three-argument one, which hands the hit to the enemy or boss. Arms are linked from two
 * sides, the part's arms and each arm's partsConnected; ConnectArms makes the link one second
 * after start, and IronArm::RemoveArm relies on it.
 */
#include "enemies/EnemyPart.h"

#include "daily/DailyChallengesHandler.h"
#include "enemies/Armor.h"
#include "enemies/Boss.h"
#include "enemies/Direction.h"
#include "enemies/Enemy.h"
#include "enemies/IronArm.h"
#include "ui/UI.h"

namespace game {

void EnemyPart::OnStart() {
    if (!Rigid) Rigid = GetComponent<engine::Rigidbody>();
    Invoke("ConnectArms", 1.0f);
}

void EnemyPart::ConnectArms() {
    if (part == bodyParts::kHips && parent) arms = parent->enemyArm;
    for (const auto& arm : arms) {
        if (arm) arm->partsConnected.emplace_back(this);
    }
}

std::function<void()> EnemyPart::Stuck(bool& isArmor, bool useGrav, bool tillingWithEnemey,
                                       bool tillingWithSelf) {
    if (armor) {
        // An arm elsewhere on the enemy comes off with the piece, when there is one.
        if (parent) parent->RemoveOneArm();
        ReleaseArmor();
        isArmor = true;
        return {};
    }
    // RemoveOneArm searches the whole ragdoll first; CheckArms runs only if that finds nothing, so
    // this step costs at most one arm.
    if ((parent && parent->RemoveOneArm()) || CheckArms()) {
        isArmor = true;
        return {};
    }
    isArmor = false;
    return Stuck(useGrav, tillingWithEnemey, tillingWithSelf);
}

std::function<void()> EnemyPart::Stuck(bool useGrav, bool tillingWithEnemey, bool tillingWithSelf) {
    if (Enemy* enemy = parent.Get()) {
        // Counts at most one headshot per part, however many webs hit it.
        if (!_oneTime && part == bodyParts::kHead) {
            _oneTime = true;
            if (UI* ui = UI::Instance.Get()) ++ui->headshot;
        }
        enemy->useGravity = useGrav;
        enemy->TillingWithEnemeie = tillingWithEnemey;
        enemy->tillingWithSelf = tillingWithSelf;
        return enemy->GetHit(part);
    }
    if (boss) boss->Stuck(part);
    return {};
}

bool EnemyPart::CheckArmor() {
    if (!armor) return false;
    ReleaseArmor();
    return true;
}

bool EnemyPart::CheckArms() {
    std::erase_if(arms, [](const engine::Handle<IronArm>& arm) { return !IronArm::Attached(arm); });
    if (arms.empty() || !parent) return false;
    // RemoveArm empties the arms of the parts connected to it, this one included, so the second
    // arm is saved first and put back afterwards.
    const engine::Handle<IronArm> second = arms.size() == 2 ? arms[1] : nullptr;
    arms.front()->RemoveArm(parent->gameObject());
    if (second) arms = {second};
    return true;
}

void EnemyPart::GitHitWithBox() {
    if (boss) {
        boss->GetHit(false);
        return;
    }
    Enemy* enemy = parent.Get();
    if (!enemy) return;
    if (!enemy->electroArmor.empty()) {
        enemy->RemoveAllArmor();
        return;
    }
    if (enemy->clones != 0) {
        enemy->GetHit(part);
        return;
    }
    // Both calls run before either result is tested, so one box strips armour and arms together;
    // joined by || the arms would be spared.
    const bool armourCameOff = !enemy->getHitedEnemeyArmor().empty();
    const bool armsCameOff = !enemy->GetHitedEnemeyArm().empty();
    if (armourCameOff || armsCameOff) return;
    enemy->KillMe();
    DailyChallengesHandler::Report(DailyChallengeType::EnemyStuckObject, 1);
}

void EnemyPart::WhatPart() {
    if (parent) parent->partGetHit = Rigid;
}

void EnemyPart::ReleaseArmor() {
    const glm::vec3 from = parent ? parent->transform().position() : transform().position();
    armor->ArmorReleased(UnitDirection(from, transform().position()));
    armor = nullptr;
}

}  // namespace game
