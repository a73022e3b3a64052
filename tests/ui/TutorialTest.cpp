#include <gtest/gtest.h>

#include <string>
#include <vector>

#include <glm/geometric.hpp>

#include "enemies/Enemy.h"
#include "flow/GameManager.h"
#include "hero/Player.h"
#include "platform/animation/VideoPlayer.h"
#include "platform/core/Engine.h"
#include "platform/render/Camera.h"
#include "platform/ui/RawImage.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "support/CaseName.h"
#include "support/GlmExpect.h"
#include "support/PlayedWorld.h"
#include "ui/Tutorial.h"
#include "ui/TutorialHandler.h"
#include "ui/TutorialText.h"
#include "ui/TutorialVedios.h"
#include "ui/UI.h"
#include "webs/NullRope.h"

namespace {

using game::TutorialHandler;

const glm::vec3 kAboveEnemy{0.0f, 0.7f, -0.3f};
const glm::vec3 kOffScreen{-900.0f, 900.0f, -900.0f};

// World 1's first level as a new player meets it: the guide leads through its four groups.
class TutorialTest : public testing_support::PlayedWorldFixture {
  protected:
    // World 1 with its first-time levels on, as a new player has it.
    game::Player& OpenLevel(const std::string& level = "Level=1") {
        return Open("World1V1", {level}, {"FTUE=1"});
    }
    TutorialHandler& Guide() { return *TutorialHandler::Instance; }
    std::string Said() { return Guide().tutText->GetComponent<engine::Text>()->text; }
    bool TextShown() { return Guide().tutText->activeInHierarchy(); }
    glm::vec3 Hand() { return Guide().hand->transform().position(); }
    std::vector<game::Enemy*> Group(int index) {
        return game::EnemiesOf(*Guide().enemyParents.at(index));
    }
    // The group's enemies go down at once, as a player's webs would take them.
    void Defeat(int group) {
        for (game::Enemy* enemy : Group(group))
            enemy->KillMe();
        engine.Step();
    }
    // The first enemy of the hero's current stop.
    game::Enemy* StopEnemy() {
        const game::Player& player = *game::Player::Instance;
        return game::EnemiesOf(*player.enemies.at(player.enemyNumber)).front();
    }
    glm::vec3 Above(const game::Enemy* enemy) {
        return enemy->transform().position() + kAboveEnemy;
    }
};

TEST_F(TutorialTest, EachGroupOfTheFirstLevelSaysWhatToDoAndPointsAtItsTarget) {
    OpenLevel();
    ASSERT_TRUE(TutorialHandler::Instance);
    ASSERT_EQ(Guide().enemyParents.size(), 4u);
    EXPECT_EQ(Guide().level, 1);
    StepSeconds(0.1f);
    EXPECT_TRUE(TextShown());
    EXPECT_TRUE(Guide().hand->activeInHierarchy());
    EXPECT_EQ(Said(), "点击射网     ");
    testing_support::ExpectNear(Hand(), Above(Group(0).front()), 1e-4f);

    Defeat(0);
    // The hold step waits 1.7 s with text and hand away while the hero walks on.
    StepSeconds(1.6f);
    EXPECT_FALSE(TextShown());
    StepSeconds(0.2f);
    EXPECT_TRUE(TextShown());
    EXPECT_EQ(Said(), "按住就可以撒网           ");
    testing_support::ExpectNear(Hand(), Above(Group(1).front()), 1e-4f);

    Defeat(1);
    StepSeconds(2.1f);
    ASSERT_EQ(Group(2).size(), 2u);
    EXPECT_EQ(Said(), "把两个敌人连在一起  ");
    testing_support::ExpectNear(Hand(), Above(Group(2)[0]), 1e-4f);
    // Once the first is stuck the hand moves on to the second.
    Group(2)[0]->GetHit("leg");
    engine.Step();
    testing_support::ExpectNear(Hand(), Above(Group(2)[1]), 1e-4f);

    Defeat(2);
    StepSeconds(2.1f);
    ASSERT_EQ(Group(3).size(), 2u);
    EXPECT_EQ(Said(), "抓住盒子，向敌人扔去        ");
    // Empty hands: the hand shows the box to grab.
    testing_support::ExpectNear(Hand(), Guide().handPoints.at(0)->transform().position(), 1e-4f);
    // One of the two left: pin it to the building.
    Group(3).back()->KillMe();
    engine.Step();
    ASSERT_EQ(Group(3).size(), 1u);
    EXPECT_EQ(Said(), "把敌人钉在建筑物上    ");
    testing_support::ExpectNear(Hand(), Above(Group(3).front()), 1e-4f);
    Group(3).front()->GetHit("leg");
    engine.Step();
    testing_support::ExpectNear(Hand(), Guide().handPoints.at(1)->transform().position(), 1e-4f);

    Defeat(3);
    EXPECT_EQ(Said(), "完美! ");
    testing_support::ExpectNear(Hand(), kOffScreen, 1e-3f);
}

// The guide lights a ring at the feet of the enemies it teaches with, from the hold step on, and
// puts it out when the enemy falls.
TEST_F(TutorialTest, TheGuidedEnemiesWearAMarkerUntilTheyFall) {
    OpenLevel();
    game::Enemy* tapped = Group(0).front();
    ASSERT_NE(game::MarkerOf(*tapped), nullptr);
    Defeat(0);
    EXPECT_FALSE(game::MarkerOf(*tapped)->activeSelf());
    game::Enemy* held = Group(1).front();
    engine::GameObject* marker = game::MarkerOf(*held);
    ASSERT_NE(marker, nullptr);
    EXPECT_FALSE(marker->activeInHierarchy());
    StepSeconds(1.8f);
    EXPECT_TRUE(marker->activeInHierarchy());
    testing_support::ExpectNear(marker->transform().position(), held->transform().position(), 0.1f);

    Defeat(1);
    EXPECT_FALSE(marker->activeSelf());
    StepSeconds(2.1f);
    for (game::Enemy* enemy : Group(2))
        EXPECT_TRUE(game::MarkerOf(*enemy)->activeInHierarchy());
}

TEST_F(TutorialTest, ThreeEnemiesInTheTieGroupKeepTheHandAwayUntilTwoAreLeft) {
    OpenLevel();
    // A third enemy joins the tie group before the hero reaches it.
    Group(3).front()->gameObject().SetParent(Guide().enemyParents.at(2).Get());
    ASSERT_TRUE(ClearGroup());
    ASSERT_TRUE(ClearGroup());
    StepSeconds(2.5f);
    ASSERT_EQ(Group(2).size(), 3u);
    testing_support::ExpectNear(Hand(), kOffScreen, 1e-3f);
    Group(2).back()->KillMe();
    StepSeconds(2.1f);
    ASSERT_EQ(Group(2).size(), 2u);
    EXPECT_EQ(Said(), "把两个敌人连在一起  ");
    testing_support::ExpectNear(Hand(), Above(Group(2)[0]), 1e-4f);
}

TEST_F(TutorialTest, TheSecondLevelEncouragesAndCheersTheWin) {
    OpenLevel("Level=2");
    ASSERT_TRUE(TutorialHandler::Instance);
    EXPECT_EQ(Guide().level, 2);
    EXPECT_TRUE(TextShown());
    EXPECT_EQ(Said(), "现在再试一次，以任何你想要的方式淘汰所有的敌人");
    game::Player::Instance->win = true;
    engine.Step();
    EXPECT_EQ(Said(), "AWESOME!");
}

struct LaterLevelCase {
    std::string name;
    std::string store, remote;
};

class LaterLevelTest : public TutorialTest, public testing::WithParamInterface<LaterLevelCase> {};

// With the first-time levels off a stored 2 plays another level: the guide goes by the level
// played, and a guide placed in a later level does nothing.
TEST_P(LaterLevelTest, LeavesTheGuideIdle) {
    Open("World1V1", {GetParam().store}, {GetParam().remote});
    const int played = game::GameManager::Instance->level;
    ASSERT_GE(played, 3);
    engine::GameObject& text = Create("Guide Text");
    text.AddComponent<engine::Text>().text = "unchanged";
    engine::GameObject& hand = Create("Hand");
    auto& guide = Create("Guide").AddComponent<TutorialHandler>();
    guide.tutText = &text;
    guide.hand = &hand;
    guide.enemyParents = {game::Player::Instance->enemies.at(0)};
    StepSeconds(0.5f);
    EXPECT_EQ(guide.level, played);
    EXPECT_EQ(text.GetComponent<engine::Text>()->text, "unchanged");
    testing_support::ExpectNear(hand.transform().position(), glm::vec3(0.0f), 1e-6f);
}

INSTANTIATE_TEST_SUITE_P(Levels, LaterLevelTest,
                         testing::Values(LaterLevelCase{"Third", "Level=3", "FTUE=1"},
                                         LaterLevelCase{"StoredSecondWithoutFirstTimeLevels",
                                                        "Level=2", "FTUE=0"}),
                         testing_support::CaseName{});

struct ShotHintCase {
    std::string name;
    std::string level;
    bool kept;
};

class ShotHintTest : public TutorialTest, public testing::WithParamInterface<ShotHintCase> {};

TEST_P(ShotHintTest, GivesWayToTheGuideInTheFirstLevelOnly) {
    OpenLevel(GetParam().level);
    engine.Step();
    const engine::GameObject* hint = engine.activeScene().Find("Canvas/Gameplay Panel/Shot Hint");
    ASSERT_EQ(hint != nullptr, GetParam().kept);
    if (hint) {
        EXPECT_TRUE(hint->GetComponent<engine::Text>()->enabled());
    }
}

INSTANTIATE_TEST_SUITE_P(Levels, ShotHintTest,
                         testing::Values(ShotHintCase{"First", "Level=1", false},
                                         ShotHintCase{"Third", "Level=3", true}),
                         testing_support::CaseName{});

TEST_F(TutorialTest, TheOlderGuideKeepsAPauseAndRestoresTimeWhenItGoes) {
    OpenLevel("Level=3");
    const std::vector<game::Enemy*> enemies =
        game::EnemiesOf(*game::Player::Instance->enemies.at(0));
    ASSERT_GE(enemies.size(), 2u);
    auto older = [&](game::Enemy* enemy) -> engine::GameObject& {
        engine::GameObject& object = Create("Older Guide");
        auto& guide = object.AddComponent<game::Tutorial>();
        guide.targets = {&Create("Hint"), &Create("Jump Hint"), &Create("Hold Hint")};
        guide.enemy = enemy;
        engine.Step();
        return object;
    };
    engine::GameObject& first = older(enemies[0]);
    engine::GameObject& hint = *first.GetComponent<game::Tutorial>()->targets[0];
    EXPECT_TRUE(hint.activeSelf());
    EXPECT_FLOAT_EQ(engine.time().timeScale(), game::Tutorial::kSlowTime);
    // The pause panel stops time: the enemy going down does not start it again.
    engine.time().SetTimeScale(0.0f);
    enemies[0]->KillMe();
    StepSeconds(0.5f);
    EXPECT_FALSE(hint.activeSelf());
    EXPECT_FLOAT_EQ(engine.time().timeScale(), 0.0f);
    engine.time().SetTimeScale(1.0f);
    engine.Destroy(first);
    engine.Step();

    // A guide that goes while it slows time gives normal time back.
    engine::GameObject& second = older(enemies[1]);
    EXPECT_FLOAT_EQ(engine.time().timeScale(), game::Tutorial::kSlowTime);
    engine.Destroy(second);
    engine.Step();
    EXPECT_FLOAT_EQ(engine.time().timeScale(), 1.0f);
}

TEST_F(TutorialTest, TheClipPanelOpensAtTheStartPlaysFromItsFirstFrameAndBlocksShots) {
    game::Player& player = OpenLevel("Level=2");
    game::TutorialVedios* guide = game::TutorialVedios::Instance.Get();
    ASSERT_NE(guide, nullptr);
    ASSERT_TRUE(guide->videoPlayer);
    engine::VideoPlayer& clip = *guide->videoPlayer;
    EXPECT_TRUE(game::TutorialVedios::PanelShowing());
    EXPECT_TRUE(clip.isPlaying());
    StepSeconds(0.5f);
    EXPECT_GT(clip.frame(), 0);
    // A tap on an enemy while the panel shows fires nothing.
    game::Enemy* enemy = StopEnemy();
    TapAt(enemy->head->transform().position());
    StepSeconds(0.3f);
    EXPECT_FALSE(player._hookRope);
    EXPECT_FALSE(player._nullRope);

    guide->Close();
    EXPECT_FALSE(game::TutorialVedios::PanelShowing());
    EXPECT_FALSE(clip.isPlaying());
    EXPECT_EQ(clip.frame(), 0);
    TapAt(enemy->head->transform().position());
    StepSeconds(0.3f);
    EXPECT_TRUE(player._hookRope || player._nullRope);

    guide->show();
    EXPECT_TRUE(game::TutorialVedios::PanelShowing());
    EXPECT_EQ(clip.frame(), 0);
    EXPECT_TRUE(clip.isPlaying());
}

// The clip is a small stage out of sight, filmed by its own camera into the panel's picture: its
// keyframes move the staged hand, rope and web on real time, so a paused game still plays it,
// and the stage leaves the world with the panel.
TEST_F(TutorialTest, TheClipPlaysItsStagedSceneWhilePausedAndClosingItFiresNothing) {
    OpenLevel("Level=2");
    game::TutorialVedios& guide = *game::TutorialVedios::Instance;
    ASSERT_TRUE(guide.clipStage && guide.videoPlayer);
    engine::GameObject& stage = *guide.clipStage;
    engine::VideoPlayer& clip = *guide.videoPlayer;
    EXPECT_TRUE(stage.activeInHierarchy());
    const auto* picture = clip.gameObject().GetComponent<engine::RawImage>();
    const auto* camera = stage.GetComponentInChildren<engine::Camera>();
    ASSERT_TRUE(picture && camera);
    EXPECT_EQ(camera->targetTexture, picture->texture);
    EXPECT_NE(engine::Camera::Main(engine), camera) << "the level is still seen by its own";

    guide.show();
    engine::GameObject& rope = *stage.Find("Rope");
    engine::GameObject& web = *stage.Find("Enemy/Web");
    EXPECT_FLOAT_EQ(rope.transform().localScale().y, 0.0f) << "the first frame: no rope yet";
    EXPECT_FLOAT_EQ(web.transform().localScale().x, 0.0f);
    const glm::vec3 handAtStart = stage.Find("Hand")->transform().localPosition();
    engine.time().SetTimeScale(0.0f);
    StepSeconds(1.6f);
    EXPECT_GT(rope.transform().localScale().y, 1.0f) << "the rope reaches the enemy";
    EXPECT_GT(web.transform().localScale().x, 0.5f) << "the web wraps him";
    EXPECT_GT(glm::distance(stage.Find("Hand")->transform().localPosition(), handAtStart), 0.5f);
    // Every staged object stands where its track puts it at the frame shown.
    const float at = static_cast<float>(clip.frame()) / clip.frameRate;
    for (const engine::TransformTrack& track : clip.clip->tracks) {
        const engine::Transform& staged = stage.Find(track.path)->transform();
        SCOPED_TRACE(track.path);
        if (!track.position.empty())
            testing_support::ExpectNear(staged.localPosition(),
                                        engine::AnimationClip::Sample(track.position, at));
        if (!track.scale.empty())
            testing_support::ExpectNear(staged.localScale(),
                                        engine::AnimationClip::Sample(track.scale, at));
    }
    engine.time().SetTimeScale(1.0f);

    // 知道了, tapped as a player taps it, closes the panel and fires nothing as the finger lifts.
    engine::GameObject& close = *guide.videoPanel->Find("Frame/Close Button");
    Tap(close.GetComponent<engine::RectTransform>()->screenRect().center());
    StepSeconds(0.3f);
    EXPECT_FALSE(game::TutorialVedios::PanelShowing());
    EXPECT_FALSE(stage.activeInHierarchy());
    EXPECT_FALSE(game::Player::Instance->_hookRope || game::Player::Instance->_nullRope);
}

// World 1's second level teaches with the clip guide's hand: it follows the teaching order from
// enemy to enemy, looks where the camera looks while the hero swings over, and shows the
// things to throw, with the hold hint late in the level.
TEST_F(TutorialTest, TheClipGuideLeadsItsHandThroughTheLevel) {
    game::Player& player = OpenLevel("Level=2");
    game::TutorialVedios& guide = *game::TutorialVedios::Instance;
    ASSERT_EQ(guide.enemies.size(), 7u);
    ASSERT_EQ(guide.handPoint.size(), 3u);
    ASSERT_TRUE(guide._hand && guide._cam && guide.holdtext);
    guide.Close();
    engine::GameObject& hand = *guide._hand;
    auto enemy = [&](int index) { return guide.enemies.at(index).Get(); };
    // One unit from its target toward the camera.
    auto expectHandBy = [&](const engine::GameObject& target) {
        const glm::vec3 toward = -guide._cam->transform().forward();
        EXPECT_LT(
            glm::distance(hand.transform().position(), target.transform().position() + toward),
            0.15f)
            << target.name();
    };
    engine.Step();
    EXPECT_TRUE(hand.activeInHierarchy());
    testing_support::ExpectNear(hand.transform().forward(), guide._cam->transform().forward(),
                                1e-4f);
    expectHandBy(*enemy(0)->head);
    EXPECT_FALSE(guide.holdtext->activeSelf());

    enemy(0)->GetHit("leg");
    engine.Step();
    EXPECT_EQ(guide._enemiesNum, 1);
    ASSERT_GT(enemy(1)->head->childCount(), 0);
    expectHandBy(*enemy(1)->head->child(0));

    enemy(1)->KillMe();
    engine.Step();
    EXPECT_EQ(guide._enemiesNum, 2);
    EXPECT_TRUE(guide._crane);
    expectHandBy(*player.cameraTarget);
    // Closing the clip shown on landing points at the barrel; a press sends the hand back to
    // the enemy.
    guide.Close();
    engine.Step();
    EXPECT_FALSE(guide._crane);
    expectHandBy(*guide.handPoint[0]);
    engine.pointer().Press({20, 20});
    engine.Step();
    engine.pointer().Release({20, 20});
    engine.Step();
    EXPECT_FALSE(guide._object);
    expectHandBy(*enemy(2)->head);

    enemy(2)->KillMe();
    engine.Step();
    EXPECT_EQ(guide._enemiesNum, 3);
    expectHandBy(*guide.handPoint[1]);
    enemy(3)->KillMe();
    engine.Step();
    EXPECT_EQ(guide._enemiesNum, 4);
    expectHandBy(*guide.handPoint[1]);

    enemy(4)->KillMe();
    engine.Step();
    EXPECT_EQ(guide._enemiesNum, 5);
    expectHandBy(*guide.handPoint[2]);
    StepSeconds(1.9f);
    EXPECT_FALSE(guide.holdtext->activeSelf());
    StepSeconds(0.2f);
    EXPECT_TRUE(guide.holdtext->activeSelf());
    expectHandBy(*enemy(5)->head);

    enemy(5)->KillMe();
    engine.Step();
    EXPECT_EQ(guide._enemiesNum, 6);
    EXPECT_FALSE(guide.holdtext->activeSelf());
    enemy(6)->KillMe();
    engine.Step();
    EXPECT_EQ(guide._enemiesNum, 7);
    EXPECT_TRUE(errors.empty());
}

// A clip guide with no enemies only turns its hand and readies its clip.
TEST_F(TutorialTest, TheClipGuideWithoutEnemiesOnlyTurnsItsHand) {
    OpenLevel("Level=3");
    ASSERT_FALSE(game::TutorialVedios::Instance);
    engine::GameObject& hand = Create("Hand");
    hand.SetTag("hand");
    engine::GameObject& guideObject = Create("Clip Guide");
    auto& player = guideObject.AddComponent<engine::VideoPlayer>();
    auto& guide = guideObject.AddComponent<game::TutorialVedios>();
    guide.videoPlayer = &player;
    StepSeconds(0.5f);
    EXPECT_EQ(guide._hand.Get(), &hand);
    EXPECT_FALSE(player.isPlaying());
    EXPECT_EQ(player.frame(), 0);
    testing_support::ExpectNear(hand.transform().forward(), guide._cam->transform().forward(),
                                1e-4f);
    testing_support::ExpectNear(hand.transform().position(), glm::vec3(0.0f), 1e-6f);
    EXPECT_EQ(guide._enemiesNum, 0);
}

}  // namespace
