/*
 * Waits for a group object to lose its last child, then sends the hero on once. Nothing happens
 * until StarRunning sets `active`; after that, OnUpdate schedules NextPlace when the child count
 * reaches 0. Setting `kill` empties the group through each enemy's own KillMe.
 */
#include "enemies/EnemiesParent.h"

#include <vector>

#include "enemies/Boss.h"
#include "enemies/Enemy.h"
#include "hero/Player.h"
#include "platform/core/GameObject.h"
#include "platform/log/Log.h"

namespace game {

void EnemiesParent::OnStart() {
    // A group empty from the start never sends the hero on.
    if (gameObject().childCount() == 0) _oneTime = true;
}

void EnemiesParent::OnUpdate() {
    if (kill) {
        // KillMe detaches the dying: walk a copy of the children.
        std::vector<Enemy*> members;
        for (const auto& child : gameObject().children()) {
            if (Enemy* enemy = child->GetComponent<Enemy>()) members.push_back(enemy);
        }
        for (Enemy* enemy : members)
            enemy->KillMe();
    }
    if (gameObject().childCount() > 0 || _oneTime || !active) return;
    // Latched before the delay starts: the group stays empty while the delay runs, and each of
    // those frames would otherwise queue another NextPlace.
    _oneTime = true;
    const Player* player = Player::Instance.Get();
    Invoke("NextPlace", player ? player->nullPlayerActionDelay : 0.0f);
}

void EnemiesParent::NextPlace() {
    Player* player = Player::Instance.Get();
    if (!player) return;
    engine::Log::Debug("EnemiesParent: group {} cleared, the hero moves on", num);
    player->NextPlace(gameObject());
}

void EnemiesParent::StarRunning() {
    active = true;
    for (const auto& child : gameObject().children()) {
        if (Boss* boss = child->GetComponent<Boss>()) boss->StartRunning();
        if (Enemy* enemy = child->GetComponent<Enemy>()) enemy->StartRunning();
    }
}

}  // namespace game
