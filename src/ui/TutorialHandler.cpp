/*
 * In level 1, each update picks the first group with enemies left and lets that group's step place
 * the hand, set the text and light markers. Steps that begin with a pause share state and timer
 * through Waited, which hides hand and text until the pause ends. Level 2 only sets text, at the
 * start and once the player has won. The steps run again every frame, so their calls must be
 * repeatable.
 */
#include "ui/TutorialHandler.h"

#include <glm/vec3.hpp>

#include "enemies/Enemy.h"
#include "flow/GameManager.h"
#include "hero/Player.h"
#include "platform/core/Engine.h"
#include "platform/ui/Text.h"
#include "props/MyObject.h"
#include "ui/UI.h"

namespace game {

namespace {

constexpr glm::vec3 kAboveEnemy{0.0f, 0.7f, -0.3f};
constexpr glm::vec3 kOffScreen{-900.0f, 900.0f, -900.0f};

}  // namespace

// Looks at direct children only; an enemy nested deeper is not found.
std::vector<Enemy*> EnemiesOf(const engine::GameObject& group) {
    std::vector<Enemy*> enemies;
    for (const auto& child : group.children())
        if (Enemy* enemy = child->GetComponent<Enemy>()) enemies.push_back(enemy);
    return enemies;
}

engine::GameObject* MarkerOf(const Enemy& enemy) {
    engine::GameObject* object = &enemy.gameObject();
    for (int depth = 0; depth < 3 && object; ++depth)
        object = object->childCount() > 0 ? object->child(0) : nullptr;
    // Only a guide's own marker: the same place in an enemy without one holds its web visuals,
    // which the enemy reads.
    return object && object->tag() == "Tutorial" ? object : nullptr;
}

void TutorialHandler::OnStart() {
    if (const UI* hud = UI::Instance.Get(); hud && !tutText)
        tutText = hud->gameObject().Find(kHudText);
    // The level being played, not the stored one: with the first-time levels off a stored 2 is
    // another level.
    const GameManager* manager = GameManager::Instance.Get();
    level = manager ? manager->level : 0;
    if (level == 2) Say(kLevel2Text);
}

void TutorialHandler::OnUpdate() {
    if (level == 2) Level2();
    if (level == 1) Level1();
}

void TutorialHandler::Level2() {
    const Player* player = Player::Instance.Get();
    if (player && player->win) Say(kLevel2WinText);
}

void TutorialHandler::Level1() {
    // Comes before the groups are read, because a fallen enemy is no longer in any list built
    // below.
    UnmarkTheFallen();
    // The first group that still holds enemies leads; a group missing from the scene is done.
    int active = -1;
    std::vector<Enemy*> enemies;
    // The limit of 4 matches the switch cases. With group 0 empty and two enemies in group 1, the
    // loop stops with active at 1 and those two in the list; if no group qualifies, active stays
    // -1 and the guide is done.
    for (size_t i = 0; i < enemyParents.size() && i < 4; ++i) {
        const engine::GameObject* group = enemyParents[i].Get();
        if (!group || !group->activeInHierarchy()) continue;
        enemies = EnemiesOf(*group);
        if (enemies.empty()) continue;
        active = static_cast<int>(i);
        break;
    }
    switch (active) {
        case 0:
            PointAt(enemies.front());
            Say(kTapText);
            break;
        case 1:
            Group1(enemies);
            break;
        case 2:
            Group2(enemies);
            break;
        case 3:
            Group3(enemies);
            break;
        default:
            HideHand();
            Say(kDoneText);
            break;
    }
}

void TutorialHandler::Group1(const std::vector<Enemy*>& enemies) {
    if (!Waited(1, 1.7f)) return;
    ShowTextAndHand(true);
    PointAt(enemies.front());
    Say(kHoldText);
    Mark(enemies.front());
}

void TutorialHandler::Group2(const std::vector<Enemy*>& enemies) {
    // With one enemy left there is no pair to tie, so the hand goes away, while the text and the
    // step in state stay as they are.
    if (enemies.size() != 2) {
        HideHand();
        return;
    }
    if (!Waited(2, 2.0f)) return;
    ShowTextAndHand(true);
    Say(kTieText);
    Mark(enemies[0]);
    Mark(enemies[1]);
    // Moves the hand on to the second enemy once the first is stuck.
    PointAt(enemies[0]->stuck ? enemies[1] : enemies[0]);
}

void TutorialHandler::Group3(const std::vector<Enemy*>& enemies) {
    if (enemies.size() == 2) {
        if (!Waited(3, 2.0f)) return;
        Mark(enemies[0]);
        Mark(enemies[1]);
        ShowTextAndHand(true);
        Say(kThrowText);
        const Player* player = Player::Instance.Get();
        // With nothing held, the hand shows the first hand point; with an object held, it moves to
        // the second enemy as the one to throw at. A stuck first enemy brings it back to the hand
        // point.
        const bool holdsNothing = !player || !player->_objectHold;
        if (enemies[0]->stuck || holdsNothing)
            PlaceHandAt(0);
        else
            PointAt(enemies[1]);
    } else if (enemies.size() == 1) {
        ShowTextAndHand(true);
        Say(kPinText);
        if (enemies[0]->stuck)
            PlaceHandAt(1);
        else
            PointAt(enemies[0]);
    } else {
        // Reached with three or more enemies, since Level1 never passes an empty list and front()
        // needs at least one.
        PointAt(enemies.front());
    }
}

void TutorialHandler::Mark(Enemy* enemy) {
    engine::GameObject* marker = enemy ? MarkerOf(*enemy) : nullptr;
    // The steps call this every frame; skipping an active marker keeps marked_ free of duplicates.
    if (!marker || marker->activeSelf()) return;
    marker->SetActive(true);
    marked_.emplace_back(enemy);
}

// A fallen enemy leaves its group and lies where it fell: its marker would point at nothing.
void TutorialHandler::UnmarkTheFallen() {
    // An entry whose enemy object is gone is dropped too, with no marker left to hide.
    std::erase_if(marked_, [](const engine::Handle<Enemy>& enemy) {
        if (enemy && !enemy->killed) return false;
        if (engine::GameObject* marker = enemy ? MarkerOf(*enemy) : nullptr)
            marker->SetActive(false);
        return true;
    });
}

bool TutorialHandler::Waited(int step, float seconds) {
    // Only a change of step restarts the timer, so repeated calls count down. Waited(2, 2.0f) at
    // 0.02 s a frame turns true after about 100 frames and stays true until another step is waited
    // for.
    if (state != step) {
        timer = seconds;
        state = step;
        ShowTextAndHand(false);
    }
    if (timer > 0.0f) timer -= engine().time().deltaTime();
    return timer <= 0.0f;
}

void TutorialHandler::Say(std::string_view text) {
    if (engine::Text* label = tutText ? tutText->GetComponent<engine::Text>() : nullptr)
        label->text = text;
}

void TutorialHandler::ShowTextAndHand(bool shown) {
    if (tutText) tutText->SetActive(shown);
    if (hand) hand->SetActive(shown);
}

void TutorialHandler::PointAt(const Enemy* enemy) {
    if (hand && enemy) hand->transform().SetPosition(enemy->transform().position() + kAboveEnemy);
}

void TutorialHandler::PlaceHandAt(int handPoint) {
    // An absent point leaves the hand where it was. Only the upper bound is checked, so handPoint
    // must not be negative.
    if (handPoint >= static_cast<int>(handPoints.size()) || !handPoints[handPoint] || !hand) return;
    hand->transform().SetPosition(handPoints[handPoint]->transform().position());
}

// Moves the hand away instead of deactivating it, so PointAt alone can bring it back.
void TutorialHandler::HideHand() {
    if (hand) hand->transform().SetPosition(kOffScreen);
}

}  // namespace game
