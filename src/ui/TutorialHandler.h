#pragma once

#include <string_view>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/GameObject.h"
#include "platform/core/Handle.h"

namespace game {

class Enemy;

// Guides world 1's first two levels: in level 1 a pointing hand moves over the next target of
// each of four enemy groups while a text says what to do; level 2 opens with an encouragement
// and ends with a cheer.
class TutorialHandler : public engine::Component {
  public:
    static inline engine::Handle<TutorialHandler> Instance;

    static constexpr std::string_view kTapText = "点击射网     ";
    static constexpr std::string_view kHoldText = "按住就可以撒网           ";
    static constexpr std::string_view kTieText = "把两个敌人连在一起  ";
    static constexpr std::string_view kThrowText = "抓住盒子，向敌人扔去        ";
    static constexpr std::string_view kPinText = "把敌人钉在建筑物上    ";
    static constexpr std::string_view kDoneText = "完美! ";
    static constexpr std::string_view kLevel2Text =
        "现在再试一次，以任何你想要的方式淘汰所有的敌人";
    static constexpr std::string_view kLevel2WinText = "AWESOME!";

    engine::Handle<engine::GameObject> hand;
    std::vector<engine::Handle<engine::GameObject>> enemyParents;
    std::vector<engine::Handle<engine::GameObject>> handPoints;
    // The guide's text; left empty, the HUD's (`kHudText` under the canvas) is taken.
    engine::Handle<engine::GameObject> tutText;
    static constexpr std::string_view kHudText = "Guide Text";
    int level = 0;
    float timer = 2.0f;
    int state = 0;

    void Level1();
    void Level2();

  protected:
    void OnCreate() override { Instance = this; }
    void OnStart() override;
    void OnUpdate() override;

  private:
    void Say(std::string_view text);
    void ShowTextAndHand(bool shown);
    void PointAt(const Enemy* enemy);
    void PlaceHandAt(int handPoint);
    void HideHand();
    // Counts the timer down from `seconds` once on entering `step`; true once it has run out.
    bool Waited(int step, float seconds);
    void Group1(const std::vector<Enemy*>& enemies);
    void Group2(const std::vector<Enemy*>& enemies);
    void Group3(const std::vector<Enemy*>& enemies);
    // Shows the enemy's marker until it goes down.
    void Mark(Enemy* enemy);
    void UnmarkTheFallen();

    std::vector<engine::Handle<Enemy>> marked_;
};

// The enemies under a group, in child order.
std::vector<Enemy*> EnemiesOf(const engine::GameObject& group);
// The marker under an enemy (the first child's first child's first child, tagged "Tutorial").
engine::GameObject* MarkerOf(const Enemy& enemy);

}  // namespace game
