/*
 * Checks the events that animation clips send to an enemy's EnemiesEventsAnimation: pulses of
 * "Shoot", taking and throwing bombs, shooting an arrow and the switch from shooter to runner.
 * Several tests call the relay's methods directly, as a clip would, and look at allBomb, the
 * animator's flags and the fixture's hits and errors. The bomb thrower's test calls no event
 * itself and waits for the real clip to do it.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include <glm/geometric.hpp>

#include "enemies/EnemiesEventsAnimation.h"
#include "enemies/Enemy.h"
#include "enemies/EnemyFixture.h"
#include "enemies/MiniIronArm.h"
#include "platform/animation/Animator.h"
#include "weapons/Bomb.h"

namespace {

using enemies_test::EnemyFixture;
using game::Bomb;
using game::EnemiesEventsAnimation;
using game::Enemy;

class EnemiesEventsAnimationTest : public EnemyFixture {
  protected:
    // The arm launcher's relay on its arm's aim target, its own random start silenced so that
    // only the relay drives "Shoot".
    EnemiesEventsAnimation& ArmRelay() {
        Build({{"EnemyArmLauncher", {0, 0, 0}}});
        auto& relay = *enemies[0]->gameObject().GetComponentInChildren<EnemiesEventsAnimation>();
        if (auto* arm = relay.GetComponent<game::MiniIronArm>()) arm->autoShoot = true;
        return relay;
    }
    // Counts bombs in the whole scene, so one the relay made without listing it in allBomb is
    // noticed too.
    int Bombs() const { return static_cast<int>(engine.FindObjectsOfType<Bomb>().size()); }
};

TEST_F(EnemiesEventsAnimationTest, AnArmPulsesShootOnceAndThenShootCountTimesApart) {
    EnemiesEventsAnimation& relay = ArmRelay();
    relay.shootCount = 2;
    relay.timeToShoot = 1.0f;
    const engine::Animator& animator = *relay.GetComponent<engine::Animator>();
    Start();
    std::vector<float> rises;
    bool was = false;
    // 300 frames are 5 s, two more than the third pulse needs, so an unwanted fourth at about 4 s
    // would be recorded.
    for (int frame = 1; frame <= 5 * 60; ++frame) {
        engine.Step();
        const bool shooting = animator.GetBool("Shoot");
        if (shooting && !was) rises.push_back(static_cast<float>(frame) / 60.0f);
        // The fall is timed from the latest rise: a pulse lasts 0.2 s, or 12 frames, and 0.03 s
        // allows just under two frames of error.
        if (!shooting && was && !rises.empty()) {
            EXPECT_NEAR(static_cast<float>(frame) / 60.0f - rises.back(), 0.2f, 0.03f);
        }
        was = shooting;
    }
    // shootCount counts the repeats after the first pulse: 2 gives three rises, at 1, 2 and 3 s.
    ASSERT_EQ(rises.size(), 3u);
    for (int pulse = 0; pulse < 3; ++pulse)
        EXPECT_NEAR(rises[pulse], 1.0f + static_cast<float>(pulse), 0.03f);
}

TEST_F(EnemiesEventsAnimationTest, ATornOffArmSetsOffItsBombsWithoutHurtingTheHero) {
    EnemiesEventsAnimation& relay = ArmRelay();
    relay.bomb = Template("Bomb");
    relay.rightHand = &relay.gameObject();
    Start();
    relay.TakeRightBomb();
    relay.ShootBomb();
    relay.TakeRightBomb();  // one flying, one in the hand
    ASSERT_EQ(relay.allBomb.size(), 2u);
    // b_inHand is false while the hand holds the bomb and turns true when it is thrown, so the
    // second bomb here is still held.
    EXPECT_FALSE(relay.allBomb[1]->b_inHand);
    StepSeconds(0.2f);
    // The enemy passes the loss of its arm on to the relay within the call, so both bombs are
    // checked without a step in between.
    enemies[0]->GetHitedEnemeyArm();
    EXPECT_TRUE(relay._killed);
    for (const auto& bomb : relay.allBomb) {
        ASSERT_TRUE(bomb);
        EXPECT_TRUE(bomb->_oneExplosion);
    }
    relay.TakeRightBomb();
    EXPECT_EQ(relay.allBomb.size(), 2u) << "a dead relay's events do nothing";
    StepSeconds(4.0f);
    EXPECT_EQ(hits, 0);
    EXPECT_TRUE(errors.empty()) << errors.front();
}

// The name becomes part of the test's name, so it must be unique and hold only letters, digits or
// underscores.
struct SkippedEvent {
    std::string name;
    std::function<void(EnemiesEventsAnimation&)> event;
};

class SkippedEventTest : public EnemiesEventsAnimationTest,
                         public ::testing::WithParamInterface<SkippedEvent> {};

// A relay missing what an event needs (no bow, a boss's relay with no enemy, no bomb): the event
// does nothing, quietly.
TEST_P(SkippedEventTest, AnEventWithoutWhatItNeedsDoesNothing) {
    Build({});
    EnemiesEventsAnimation& relay = Create("Relay").AddComponent<EnemiesEventsAnimation>();
    // Set so that RunAfterShooting gets past its flag and meets the missing enemy; with the flag
    // off it would do nothing for another reason.
    relay.runAfterShooting = true;
    // Both hands are filled in, so a take event cannot be stopped merely by a missing hand.
    relay.rightHand = relay.leftBomb = &relay.gameObject();
    GetParam().event(relay);
    engine.Step();
    EXPECT_EQ(Bombs(), 0);
    EXPECT_TRUE(relay.allBomb.empty());
    EXPECT_TRUE(errors.empty()) << errors.front();
}

INSTANTIATE_TEST_SUITE_P(
    Relay, SkippedEventTest,
    ::testing::Values(SkippedEvent{"ShootArrowWithoutABow", [](auto& r) { r.ShootArrow(); }},
                      SkippedEvent{"RunAfterShootingOnABossRelay",
                                   [](auto& r) { r.RunAfterShooting(); }},
                      SkippedEvent{"TakeRightBombWithoutABomb", [](auto& r) { r.TakeRightBomb(); }},
                      SkippedEvent{"TakeLeftBombWithoutABomb", [](auto& r) { r.TakeLeftBomb(); }},
                      SkippedEvent{"ShootBombWithNoneInHand", [](auto& r) { r.ShootBomb(); }}),
    [](const auto& info) { return info.param.name; });

TEST_F(EnemiesEventsAnimationTest, RunAfterShootingTurnsAShooterIntoARunner) {
    Build({{"EnemyShooter", {0, 0, 0}}});
    Enemy& shooter = *enemies[0];
    EnemiesEventsAnimation& relay =
        shooter.anim->gameObject().AddComponent<EnemiesEventsAnimation>();
    relay.enemy = &shooter;
    relay.RunAfterShooting();
    EXPECT_TRUE(shooter.gun) << "only a relay with runAfterShooting set";
    relay.runAfterShooting = true;
    relay.RunAfterShooting();
    EXPECT_FALSE(shooter.gun);
    EXPECT_FALSE(shooter.shoot);
    EXPECT_EQ(shooter.stopDistance, 0.5f);
    EXPECT_TRUE(shooter.anim->GetBool("Run"));
    EXPECT_FALSE(shooter.anim->GetBool("Shoot"));
}

// The bomb thrower's throw clip calls the relay: a bomb appears in its right hand, follows it,
// and is thrown at the hero.
TEST_F(EnemiesEventsAnimationTest, TheBombThrowersClipTakesABombInHandAndThrowsIt) {
    Build({{"EnemyBombThrower", {0, 0, 0}}}, {0.0f, 1.0f, -6.0f});
    EnemiesEventsAnimation& relay =
        *enemies[0]->gameObject().GetComponentInChildren<EnemiesEventsAnimation>();
    Start();
    Bomb* bomb = nullptr;
    for (int frame = 0; frame < 3 * 60 && !bomb; ++frame) {
        engine.Step();
        bomb = engine.FindObjectOfType<Bomb>();
    }
    ASSERT_NE(bomb, nullptr);
    EXPECT_FALSE(bomb->b_inHand);
    EXPECT_EQ(bomb->r_myEnemy.Get(), enemies[0]);
    // The bomb gets one more frame to be moved to the hand; at the moment it is found it may still
    // be where it was created.
    engine.Step();
    EXPECT_LT(glm::distance(bomb->transform().position(), relay.rightHand->transform().position()),
              1e-3f)
        << "held in the hand";
    for (int frame = 0; frame < 60 && !bomb->b_inHand; ++frame)
        engine.Step();
    EXPECT_TRUE(bomb->b_inHand) << "thrown";
    EXPECT_TRUE(errors.empty()) << errors.front();
}

}  // namespace
