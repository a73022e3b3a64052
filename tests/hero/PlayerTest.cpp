/*
 * Checks how the hero turns touches into shots: the length of a hold, the release point and
 * whatever is already attached decide between a quick shot, a charged ball, a throw or nothing.
 * Input goes through the engine's pointer and time moves by stepped frames, sixty to the second,
 * so each timing here is a count of frames. Most tests first start a level, which also begins
 * recording the shot decisions, then set the hero's fields directly to reach states such as a held
 * object or an attached rope. Results are read from the recorded shot names, the balls left in the
 * scene and the hero's flags.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "feedback/HapticFeedback.h"
#include "flow/GameManager.h"
#include "hero/Player.h"
#include "meta/Skin.h"
#include "platform/animation/Animator.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/store/KeyValueStore.h"
#include "props/MyObject.h"
#include "services/VexloRemoteConfig.h"
#include "support/CaseName.h"
#include "support/WorldScenes.h"
#include "ui/UI.h"
#include "webs/HookRope.h"
#include "webs/WebBall.h"

namespace {

using game::Player;

// Centre of the 540 x 960 screen. Its x of 270 lies beyond the corner's limit of 180, so the
// top-left corner rule never swallows a release here.
constexpr glm::vec2 kMiddle{270.0f, 480.0f};

// A world scene whose level has started, with the hero set up; every shot decision recorded.
class PlayerTest : public testing_support::WorldSceneFixture {
  protected:
    // The subscription needs the hero that Open creates, and it is made before the level starts so
    // that no decision is missed. It copies each name out of the view it is handed.
    Player& Start(int storedLevel = 1, const std::string& webBall = "WebBall") {
        engine.store().SetInt("Level", storedLevel);
        Open(3);
        Player& player = *Player::Instance;
        player.webBall = Template(webBall);
        player.onShotDecided.Subscribe([this](std::string_view shot) { shots.emplace_back(shot); });
        game::GameManager::Instance->start = true;
        StepSeconds(0.2f);  // set-up, then past the gate of the level's first 0.1 s
        return player;
    }
    void StepSeconds(float seconds) {
        // Adding a half rounds to the nearest frame, since a float product may land just under a
        // whole number and the cast cuts downwards: 0.2 s gives 12 frames.
        for (int frame = 0; frame < static_cast<int>(seconds * 60.0f + 0.5f); ++frame)
            engine.Step();
    }
    // Presses, holds for `seconds`, releases, and runs the release frame.
    void Tap(float seconds, glm::vec2 at = kMiddle) {
        engine.pointer().Press(at);
        engine.Step();
        // The press has already used one frame of the hold, so a tap of 1/60 s adds none here and
        // one of 0.4 s adds 23, making 24 in all.
        StepSeconds(seconds - 1.0f / 60.0f);
        engine.pointer().Release(at);
        engine.Step();
    }
    // Physics and a wall ahead of the camera: a fired ball has somewhere to land, and stays.
    void WallAhead() {
        engine.AddSystem<engine::PhysicsWorld>();
        engine::GameObject& wall = Create("Wall");
        wall.transform().SetPosition({0.0f, 0.0f, 10.0f});
        wall.AddComponent<engine::BoxCollider>().size = {20.0f, 20.0f, 1.0f};
    }
    std::vector<game::WebBall*> Balls() const { return engine.FindObjectsOfType<game::WebBall>(); }

    std::vector<std::string> shots;
};

TEST_F(PlayerTest, SetsUpOneHundredthOfASecondAfterItsFirstFrame) {
    // Opened without Start, whose 0.2 s would already have run the set-up. One step of about 0.017
    // s is longer than the 0.01 s delay.
    Open(3);
    Player& player = *Player::Instance;
    EXPECT_FALSE(player.gameStarted);
    engine.Step();
    EXPECT_TRUE(player.gameStarted);
    EXPECT_TRUE(player.anim->GetBool("EndCharge"));
    // Groups are placed by their stop number, whatever their order in the scene.
    ASSERT_EQ(player.enemies.size(), 2u);
    EXPECT_EQ(player.enemies[0]->name(), "Enemies 2");
    EXPECT_EQ(player.enemies[1]->name(), "Enemies 1");
    EXPECT_TRUE(player.enemies[0]->activeInHierarchy());
}

TEST_F(PlayerTest, BonusLevelGroupsAreInactiveFromTheStart) {
    Player& player = Start(5);
    ASSERT_EQ(player.enemies.size(), 2u);
    for (const auto& group : player.enemies) {
        ASSERT_TRUE(group);
        EXPECT_FALSE(group->activeSelf());
    }
}

TEST_F(PlayerTest, ReleasesWithinATenthOfASecondOfAShotAreIgnored) {
    Start();
    Tap(1.0f / 60.0f);
    Tap(2.0f / 60.0f);  // released 0.05 s after the first shot
    EXPECT_EQ(shots, std::vector<std::string>{"FirstShoot"});
    // Six more frames and a two-frame tap put the next release about 0.13 s after the ignored one
    // and 0.18 s after the first shot, past the limit counted from either.
    StepSeconds(0.1f);
    Tap(1.0f / 60.0f);
    EXPECT_EQ(shots, (std::vector<std::string>{"FirstShoot", "FirstShoot"}));
}

TEST_F(PlayerTest, AHoldOfHalfASecondTurnsTheTouchIntoAChargedBall) {
    Player& player = Start();
    WallAhead();
    Tap(0.4f);
    EXPECT_EQ(shots, std::vector<std::string>{"FirstShoot"});
    // Eighteen frames carry the clock past the half second counted from the press, where the
    // charge would have begun had the touch lasted.
    StepSeconds(0.3f);  // a pending charge start finds the pointer released
    EXPECT_TRUE(Balls().empty());
    EXPECT_FALSE(player._charging);

    shots.clear();
    Tap(0.6f);
    EXPECT_TRUE(shots.empty());
    ASSERT_EQ(Balls().size(), 1u);
    EXPECT_TRUE(Balls()[0]->_shoot);
    EXPECT_FALSE(player._charging);
    EXPECT_TRUE(player.anim->GetBool("EndCharge"));
}

TEST_F(PlayerTest, ChargesAlternateHandsAndASmallBallFiresOnlyFromTheLeft) {
    Player& player = Start(1, "SmallWebBall");
    WallAhead();

    // Pressed and released in separate steps instead of through Tap, so the hand and the
    // animator's flags can be read while the ball is still charging.
    engine.pointer().Press(kMiddle);
    StepSeconds(0.6f);
    EXPECT_TRUE(player.anim->GetBool("Left Charge"));
    EXPECT_EQ(player._rightOrLeft, 1);
    EXPECT_EQ(player.handPoint->transform().position(), player.leftHand->transform().position());
    engine.pointer().Release(kMiddle);
    engine.Step();
    ASSERT_EQ(Balls().size(), 1u);
    EXPECT_TRUE(Balls()[0]->_shoot) << "a left-hand ball of 0.3 is fired";

    StepSeconds(0.2f);
    engine.pointer().Press(kMiddle);
    StepSeconds(0.6f);
    EXPECT_TRUE(player.anim->GetBool("Right Charge"));
    EXPECT_EQ(player._rightOrLeft, 2);
    engine.pointer().Release(kMiddle);
    engine.Step();
    // The one ball counted is the left hand's from before, which the wall keeps in the scene; a
    // second fired ball would make it two.
    EXPECT_EQ(Balls().size(), 1u) << "a right-hand ball of 0.3 is dropped";
    EXPECT_EQ(player.handPoint->transform().position(), player.rightHand->transform().position());
    EXPECT_TRUE(shots.empty());
}

struct CornerCase {
    const char* name;
    // Tap uses this point for the press as well as the release.
    glm::vec2 release;
    bool fires;
};

class PlayerCornerTest : public PlayerTest, public ::testing::WithParamInterface<CornerCase> {};

TEST_P(PlayerCornerTest, ReleasesInTheTopLeftCornerFireNothing) {
    Start();
    Tap(1.0f / 60.0f, GetParam().release);
    EXPECT_EQ(shots.size(), GetParam().fires ? 1u : 0u);
}

// Screen 540 x 960, origin bottom left: the corner is y above 800 and x below 180.
INSTANTIATE_TEST_SUITE_P(Screen, PlayerCornerTest,
                         ::testing::Values(CornerCase{"InTheCorner", {100.0f, 900.0f}, false},
                                           CornerCase{"AtTheCornersEdge", {179.0f, 801.0f}, false},
                                           CornerCase{"BelowTheCorner", {100.0f, 790.0f}, true},
                                           CornerCase{"RightOfTheCorner", {200.0f, 900.0f}, true}),
                         testing_support::CaseName());

TEST_F(PlayerTest, WithAHookRopeThePressFiresTheSecondEndAndItsReleaseNothing) {
    Player& player = Start();
    player._hookRope =
        &engine.activeScene().CreateObject("Hook Rope").AddComponent<game::HookRope>();

    engine.pointer().Press(kMiddle);
    engine.Step();
    EXPECT_EQ(shots, std::vector<std::string>{"SecondShoot"});
    StepSeconds(0.7f);
    EXPECT_TRUE(Balls().empty()) << "no charge while a hook rope is attached";
    engine.pointer().Release(kMiddle);
    engine.Step();
    EXPECT_EQ(shots, std::vector<std::string>{"SecondShoot"});

    // With an object held, the same press throws it instead.
    player._objectHold = &engine.activeScene().CreateObject("Box").AddComponent<game::MyObject>();
    player.hold = true;
    StepSeconds(0.2f);
    engine.pointer().Press(kMiddle);
    engine.Step();
    EXPECT_EQ(shots.back(), "StartDrop");
}

// The rope bends towards the hands' hold pose by 5 x frame time of the way, and never past it,
// however long the frame (a hitch, or a sped-up clock).
TEST_F(PlayerTest, TheRopeCurveEasesTowardsTheHoldAndStopsThere) {
    Player& player = Start();
    auto& rope = engine.activeScene().CreateObject("Hook Rope").AddComponent<game::HookRope>();
    player._hookRope = &rope;
    // An object arriving within a unit of the hold point makes the hands hold.
    engine::GameObject& box = engine.activeScene().CreateObject("Box");
    box.transform().SetPosition(player.holdPoint->transform().position() + glm::vec3(0, 0, 0.5f));
    player._objectHold = &box.AddComponent<game::MyObject>();
    player.hold = true;
    engine.Step();
    EXPECT_NEAR(rope.LinearCurve, 5.0f / 60.0f, 1e-5f);

    // At half a second a frame the step is 5 x 0.5 = 2.5 times the remaining way. Unlimited, it
    // would throw the curve to about 2.4 here and to -1.5 on the way back; limited to the whole
    // way, each move ends on its goal in one frame.
    engine.time().SetTimeScale(30.0f);  // frames of half a second
    engine.Step();
    EXPECT_FLOAT_EQ(rope.LinearCurve, 1.0f);
    player.hold = false;
    player._objectHold = nullptr;
    engine.Step();
    EXPECT_FLOAT_EQ(rope.LinearCurve, 0.0f);
}

TEST_F(PlayerTest, AReleaseWithAnObjectInTheHandThrowsItUnlessAlreadyThrown) {
    Player& player = Start();
    auto& box = engine.activeScene().CreateObject("Box").AddComponent<game::MyObject>();
    player._objectHold = &box;
    player._getIt = true;
    Tap(1.0f / 60.0f);
    EXPECT_EQ(shots, std::vector<std::string>{"StartDrop"});

    // The flag is raised again so that this release, too, begins with an object marked as taken.
    // With the box already thrown, it counts as an ordinary shot and clears the flag.
    box.drope = true;
    player._getIt = true;
    StepSeconds(0.2f);
    Tap(1.0f / 60.0f);
    EXPECT_EQ(shots.back(), "FirstShoot");
    EXPECT_FALSE(player._getIt);
}

TEST_F(PlayerTest, RemoveShootDropsTheHookRopeUnlessAnObjectIsHeld) {
    Player& player = Start();
    auto& rope = engine.activeScene().CreateObject("Hook Rope").AddComponent<game::HookRope>();
    auto& box = engine.activeScene().CreateObject("Box").AddComponent<game::MyObject>();
    player._hookRope = &rope;
    player._objectHold = &box;
    player.RewardPickedUp = true;
    // The reward flag is cleared even though the held object keeps the rope in place.
    player.RemoveShoot();
    EXPECT_FALSE(player.RewardPickedUp);
    EXPECT_EQ(player._hookRope, &rope);

    player._objectHold = nullptr;
    player._shoot = true;
    player.hold = true;
    player.RemoveShoot();
    engine.Step();
    EXPECT_EQ(player._hookRope, nullptr);
    EXPECT_EQ(engine.Find("Hook Rope"), nullptr);
    EXPECT_FALSE(player._shoot);
    EXPECT_FALSE(player.hold);
}

TEST_F(PlayerTest, AShotRewardSkinFliesToTheHandAndIsCollected) {
    Player& player = Start();
    engine::GameObject& reward = engine.activeScene().CreateObject("Reward");
    reward.transform().SetPosition({0.0f, 0.0f, 20.0f});
    auto& skin = reward.AddComponent<game::Skin>();
    player._skin = &skin;
    player.RewardPickedUp = true;

    Tap(1.0f / 60.0f);
    EXPECT_TRUE(shots.empty()) << "no shot while a reward is pulled in";
    // Copied now, because the skin goes away with its pickup. Arrival takes about 0.33 s and
    // wearing another 0.5 s, so all is done by about 0.83 s of the 1.1 s stepped.
    const int offered = skin.whatSkin;
    const engine::Handle<engine::GameObject> pickup = &reward;
    StepSeconds(0.5f);  // 20 units at 60 units per second
    EXPECT_EQ(player._skin, nullptr);
    EXPECT_FALSE(player.RewardPickedUp);
    StepSeconds(0.6f);  // the skin is worn half a second after it arrived
    EXPECT_TRUE(player.tryIt);
    EXPECT_EQ(player.skinToTry, offered);
    EXPECT_FALSE(pickup) << "the pickup is gone";
}

TEST_F(PlayerTest, AFullChargePlaysHeavyHapticsWithTheImprovedHapticsSwitch) {
    game::VexloRemoteConfig::SetFetchedValue("ImprovedHaptics", "1");
    Start();
    engine.pointer().Press(kMiddle);
    // The ball reaches its size at its first after-frame step, a frame after the charge starts.
    StepSeconds(0.5f + 1.0f / 60.0f + 0.35f);
    EXPECT_EQ(game::HapticFeedback::played(game::HapticType::HeavyImpact), 3);
    // With the switch on, heavy pulses take the place of medium ones; a mix of both would fail
    // here.
    EXPECT_EQ(game::HapticFeedback::played(game::HapticType::MediumImpact), 0);
}

TEST_F(PlayerTest, AHeroWithoutAuthoredReferencesStillRuns) {
    // Built by hand without a scene's wiring, so no ball template is assigned. The long tap passes
    // the charge threshold, the short one takes the quick-shot path, and RemoveShoot runs with no
    // rope set by the test.
    engine::GameObject& level = Create("Level");
    level.AddComponent<game::GameManager>().start = true;
    Player& player = Create("Hero").AddComponent<Player>();
    engine.Run(3);
    EXPECT_TRUE(player.gameStarted);
    Tap(0.7f);
    Tap(1.0f / 60.0f);
    player.RemoveShoot();
    engine.Run(30);
    EXPECT_FALSE(player._charging);
    EXPECT_TRUE(Balls().empty());
}

}  // namespace
