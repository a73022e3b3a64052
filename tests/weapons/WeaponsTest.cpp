/*
 * Plays out fights at 60 steps a second to check how projectiles and the weapons that launch them
 * behave: homing, arcs, timing, hits on the hero and what happens when a thrower drops out. Most
 * tests call Stop first, which builds the level, starts it and creates the boss that Throw relies
 * on; they then launch or place something, step time and read positions, flags and the hero's
 * health. Many checks come in pairs just before and just after a deadline, so the step lengths
 * matter. The last suite instead opens a real world of the game and lets a tap trigger the hero's
 * own shot.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include <glm/geometric.hpp>

#include "enemies/ArmBoss.h"
#include "enemies/Boss.h"
#include "enemies/Effects.h"
#include "enemies/EnemyFixture.h"
#include "enemies/MiniIronArm.h"
#include "platform/animation/Animator.h"
#include "platform/physics/Rigidbody.h"
#include "platform/render/LineRenderer.h"
#include "services/PhysicsLayers.h"
#include "support/PlayedWorld.h"
#include "weapons/Bomb.h"
#include "weapons/Bow.h"
#include "weapons/BowArrow.h"
#include "weapons/Bullet.h"
#include "weapons/Cannon.h"
#include "weapons/Gun.h"
#include "weapons/ShootElectroBalls.h"
#include "webs/HookRope.h"

namespace {

using enemies_test::EnemyFixture;
using game::Bomb;
using game::BowArrow;
using game::Player;

// glm's quaternion constructor takes w first, so this is the identity.
const glm::quat kNoRotation(1.0f, 0.0f, 0.0f, 0.0f);

// A running stop with the hero in front of its group and a boss on hand to throw things. Hits
// on the hero are read off its health.
class WeaponsTest : public EnemyFixture {
  protected:
    // Call this before the other helpers: the hero is found through Player::Instance, and Throw
    // dereferences the boss made here. The boss comes after Start, so it is not among the group's
    // members.
    void Stop(const std::vector<std::pair<std::string, glm::vec3>>& members = {},
              glm::vec3 heroAt = {0.0f, 1.0f, -10.0f}) {
        Build(members, heroAt);
        Start();
        boss = &Create("Boss").AddComponent<game::Boss>();
    }
    // Steps until `done` or for at most `seconds`.
    template <class Done>
    void StepUntil(Done done, float seconds = 30.0f) {
        // The condition is tested before each step, so one that already holds costs no time.
        // Running out of time is silent; callers must check the outcome themselves. The default 30
        // s is 1800 steps.
        for (int frame = 0; frame < static_cast<int>(seconds * 60.0f) && !done(); ++frame)
            engine.Step();
    }
    Player& hero() { return *Player::Instance; }
    glm::vec3 heroAt() { return hero().transform().position(); }
    // Counts a hit as 2 points of health, from a start of 2: health 0 reads as one hit, while a
    // loss of a single point would still read as none.
    int heroHits() { return (2 - hero().heath) / 2; }
    // Launches in the order Spawn, Show, Shoot. Show gets either the enemy or the boss as thrower,
    // not both, because the bomb later watches that thrower and goes off harmlessly if it leaves
    // the fight.
    Bomb& Throw(const std::string& projectile, glm::vec3 from, game::Enemy* enemy = nullptr) {
        Bomb* bomb = Bomb::Spawn(*boss, Template(projectile), from, kNoRotation);
        EXPECT_NE(bomb, nullptr) << projectile;
        bomb->Show(nullptr, enemy, enemy ? nullptr : boss);
        bomb->Shoot();
        return *bomb;
    }
    // Puts a template straight into the world without any thrower. The template must carry a T on
    // its root object, since the component is dereferenced unchecked.
    template <class T>
    T& Place(const std::string& name, glm::vec3 at) {
        engine::GameObject* object = scenes.Instantiate(Template(name), at, kNoRotation);
        EXPECT_NE(object, nullptr) << name;
        return *object->GetComponent<T>();
    }
    // Looks at root objects only, so something parented to a hand or a muzzle is not counted. Each
    // comparison adds 0 or 1.
    int CountRoots(const std::string& name) {
        int count = 0;
        for (const auto& root : scene().roots())
            count += root->name() == name;
        return count;
    }

    // Null until Stop runs. The scene holds the object; this is only a pointer to its component.
    game::Boss* boss = nullptr;
};

// ---- bombs --------------------------------------------------------------------------------------

TEST_F(WeaponsTest, BossBombHomesInWithGrowingSpeedAndHurtsOnlyWithinAThirdOfAUnit) {
    Stop();
    Bomb& bomb = Throw("GunShot", heroAt() + glm::vec3(0.0f, 0.0f, 6.0f));
    engine.Step();
    EXPECT_FLOAT_EQ(bomb.bulletSpeed, 1.5f + 1.0f / 60.0f) << "launched at 1.5";
    // One step has already run, so this completes the first second exactly.
    StepSeconds(1.0f - 1.0f / 60.0f);
    // 1.5 units a second, growing by 1 a second: 2 units in its first second.
    EXPECT_NEAR(glm::distance(bomb.transform().position(), heroAt()), 4.0f, 0.05f);
    // The hit is looked at before the distance, so the distance rule applies only to frames in
    // which the hero is still unhurt. A bomb that came within reach without hurting fails here.
    StepUntil([&] {
        if (heroHits() != 0) return true;
        EXPECT_GE(glm::distance(bomb.transform().position(), heroAt()), Bomb::kHitDistance)
            << "a bomb within reach has hurt the hero";
        return false;
    });
    EXPECT_EQ(heroHits(), 1);
    EXPECT_LT(glm::distance(bomb.transform().position(), heroAt()), Bomb::kHitDistance)
        << "no hit from beyond its reach";
    EXPECT_EQ(bomb.gameObject().layer(), game::layers::kSpentProjectile);
    EXPECT_FALSE(bomb.gameObject().activeSelf()) << "its smoke took its place";
    EXPECT_NE(engine.Find("BombSmoke"), nullptr);
    // Time enough for a second hit to show if the spent bomb still had any effect.
    StepSeconds(2.0f);
    EXPECT_EQ(heroHits(), 1) << "one bomb, one hit";
}

// The thrower stands at z = 0 and the hero at z = -10, so throwerX alone sets the angle between
// them.
struct WeaveCase {
    std::string name;
    float throwerX;
    float height;
};

class BombWeaveTest : public WeaponsTest, public ::testing::WithParamInterface<WeaveCase> {};

// The weave follows the angle between the hero's hand and the thrower: one `height` per 30
// degrees, peaking half-way and back on the hero's line at the end.
TEST_P(BombWeaveTest, EnemyBombWeavesBySideAndAngleOfItsThrowerAndEndsOnTheHerosLine) {
    Stop();
    const WeaveCase& weave = GetParam();
    engine::GameObject& thrower = Create("Thrower");
    thrower.transform().SetPosition({weave.throwerX, 1.0f, 0.0f});
    game::Enemy& enemy = thrower.AddComponent<game::Enemy>();
    const glm::vec3 launch = heroAt() + glm::vec3(0.0f, 0.0f, 10.0f);
    Bomb& bomb = Throw("EnemyShot", launch, &enemy);
    // Throw runs no steps, so the new height holds from the first frame of flight.
    bomb.height = weave.height;
    const glm::vec3 toThrower = thrower.transform().position() - heroAt();
    // Measured from the z axis. For a thrower at x = 3 it is atan(3 / 10), about 16.7 degrees,
    // which gives a bow of 0.56 units at height 1; for x = 5 it is 26.6 degrees and 1.77 units at
    // height 2.
    const float angle = glm::degrees(std::atan2(toThrower.x, toThrower.z));
    float widest = 0.0f;
    glm::vec3 last = launch;
    // The position is stored before the end is tested, so `last` finishes as the place where the
    // bomb went off.
    StepUntil([&] {
        last = bomb.transform().position();
        // Keeps the sign along with the size, since the side of the bow is checked as well as its
        // width.
        if (std::abs(last.x) > std::abs(widest)) widest = last.x;
        return bomb._oneExplosion;
    });
    EXPECT_NEAR(std::abs(widest), weave.height * std::abs(angle) / 30.0f, 0.05f);
    // Seen from the bomb, the hero's right is the world's left: it bows out to the far side of
    // the hero's line from its thrower.
    EXPECT_LT(widest * weave.throwerX, 0.0f);
    EXPECT_LT(std::abs(last.x), Bomb::kHitDistance) << "and comes back to the hero's line";
    EXPECT_EQ(heroHits(), 1);
}

INSTANTIATE_TEST_SUITE_P(Weaves, BombWeaveTest,
                         ::testing::Values(WeaveCase{"ThrowerOnTheRight", 3.0f, 1.0f},
                                           WeaveCase{"ThrowerOnTheLeft", -3.0f, 1.0f},
                                           WeaveCase{"DoubleHeightFartherOut", 5.0f, 2.0f}),
                         [](const ::testing::TestParamInfo<WeaveCase>& info) {
                             return info.param.name;
                         });

struct WebbedCase {
    std::string name;
    std::string projectile;
    // True when the bomb has no smoke to turn into and must fall as a physics body instead.
    bool dropsAsABody;
};

class WebbedBombTest : public WeaponsTest, public ::testing::WithParamInterface<WebbedCase> {};

TEST_P(WebbedBombTest, HerosShotSetsABombOffHarmlesslyOnTheSpentLayer) {
    Stop();
    const WebbedCase& webbed = GetParam();
    Bomb& bomb = Throw(webbed.projectile, heroAt() + glm::vec3(0.0f, 0.0f, 6.0f));
    // Emptying the smoke template selects the falling branch; with smoke set, the bomb object is
    // switched off where it stood.
    if (webbed.dropsAsABody) bomb.smoke = {};
    bomb.hit = true;  // the hero's shot aimed at it
    StepSeconds(0.5f);
    // Calls the handler for an arriving shot directly, with the bomb as target, so no rope has to
    // fly. The rope's full path is covered by ShotAtProjectileTest.
    hero().OnFirstShootReachedDst(bomb.transform().position(), {}, &bomb.gameObject());
    EXPECT_TRUE(bomb._oneExplosion);
    EXPECT_EQ(bomb.gameObject().layer(), game::layers::kSpentProjectile);
    EXPECT_FALSE(hero()._bomb) << "the shot is over";
    // Taken right after the explosion, before any step, so that later movement can be told apart:
    // a drop of over half a unit in one case, none at all in the other.
    const glm::vec3 wentOff = bomb.transform().position();
    StepSeconds(3.0f);
    EXPECT_EQ(heroHits(), 0);
    if (webbed.dropsAsABody) {
        // The script is off and the body no longer kinematic, so physics alone moves it from here.
        EXPECT_FALSE(bomb.enabled());
        EXPECT_FALSE(bomb.GetComponent<engine::Rigidbody>()->isKinematic);
        EXPECT_LT(bomb.transform().position().y, wentOff.y - 0.5f) << "it dropped away";
    } else {
        EXPECT_FALSE(bomb.gameObject().activeSelf());
        EXPECT_EQ(bomb.transform().position(), wentOff);
    }
}

INSTANTIATE_TEST_SUITE_P(Webs, WebbedBombTest,
                         ::testing::Values(WebbedCase{"BombTurnsToSmoke", "Bomb", false},
                                           WebbedCase{"ShotWithoutSmokeDrops", "GunShot", true}),
                         [](const ::testing::TestParamInfo<WebbedCase>& info) {
                             return info.param.name;
                         });

TEST_F(WeaponsTest, WebThatSetsABombOffIsUsedUpWithIt) {
    Stop();
    Bomb& bomb = Throw("Bomb", heroAt() + glm::vec3(0.0f, 0.0f, 6.0f));
    engine::GameObject& ball = Create("Web Ball");
    // The first call uses up both the bomb and the web. The second, with the other flag value,
    // must change nothing, which the unhurt hero shows.
    bomb.Explosion(false, &ball);
    bomb.Explosion(true, nullptr);
    // The ball is looked for only after a step, which gives its removal time to take effect.
    engine.Step();
    EXPECT_EQ(engine.Find("Web Ball"), nullptr);
    EXPECT_EQ(heroHits(), 0) << "a bomb goes off once";
}

TEST_F(WeaponsTest, BombsOfAThrowerOutOfTheFightGoOffHarmlesslyWithinHalfASecond) {
    Stop({{"EnemyShooter", {2, 0, 0}}});
    game::Enemy& shooter = *enemies[0];
    // Eight units out, a GunShot starting at 1.5 and gaining 1 a second needs over 2.5 s to
    // arrive, so an explosion within 0.55 s cannot be its arrival at the hero.
    const glm::vec3 from = heroAt() + glm::vec3(0.0f, 0.0f, 8.0f);
    Bomb& byEnemy = Throw("EnemyShot", from, &shooter);
    Bomb& byKilledBoss = Throw("GunShot", from);
    game::Boss& pinned = Create("Pinned Boss").AddComponent<game::Boss>();
    // Built by hand rather than with Throw, because it needs a different boss and must not be
    // launched.
    Bomb* byPinnedBoss = Bomb::Spawn(pinned, Template("Bomb"), from, kNoRotation);
    ASSERT_NE(byPinnedBoss, nullptr);
    byPinnedBoss->Show(nullptr, nullptr, &pinned);  // still in the thrower's hand
    engine.Step();
    // Three ways out of the fight, one for each bomb: a shooter killed by a web to the head, a
    // boss marked killed, and a boss stuck in a wall.
    Web(shooter, "head");
    boss->killed = true;
    pinned.stuckInWall = true;
    // Half a second plus three frames of slack.
    StepSeconds(0.55f);
    EXPECT_TRUE(byEnemy._oneExplosion);
    EXPECT_TRUE(byKilledBoss._oneExplosion);
    EXPECT_TRUE(byPinnedBoss->_oneExplosion);
    StepSeconds(5.0f);
    EXPECT_EQ(heroHits(), 0);
}

TEST_F(WeaponsTest, ShooterFiresRealBombsThatFollowItsMuzzleUntilLaunched) {
    Stop({{"EnemyShooter", {0, 0, 0}}}, {0.0f, 1.0f, -7.5f});
    StepSeconds(2.1f);
    auto* shot = engine.FindObjectOfType<Bomb>();
    ASSERT_NE(shot, nullptr);
    // The name misleads: the flag is also true for bombs that have been launched, as the splitting
    // bomb and box boss tests show after a throw.
    EXPECT_TRUE(shot->b_inHand);
    EXPECT_EQ(shot->r_myEnemy.Get(), enemies[0]);
    StepSeconds(8.0f);
    EXPECT_GE(heroHits(), 1) << "an unanswered shooter's shot lands";
}

// ---- arrows -------------------------------------------------------------------------------------

struct ArcCase {
    std::string name;
    // Zero means a flat flight, which also changes how the distance to the hero is measured.
    float maxHeight;
    float distanceToKill;
};

class ArrowArcTest : public WeaponsTest, public ::testing::WithParamInterface<ArcCase> {};

TEST_P(ArrowArcTest, ArrowRisesItsArcHeightHalfWayAndHurtsWithinItsKillDistance) {
    Stop();
    const ArcCase& arc = GetParam();
    const glm::vec3 launch = heroAt() + glm::vec3(0.0f, 0.5f, 12.0f);
    BowArrow& arrow = Place<BowArrow>("Arrow", launch);
    // The arrow's component is gone after it falls, while its object stays. The handle to the
    // object allows the final check without touching the dead component.
    const engine::Handle<engine::GameObject> flying(&arrow.gameObject());
    arrow.maxHeight = arc.maxHeight;
    arrow.distanceToKill = arc.distanceToKill;
    float highest = 0.0f;  // above the straight line from its launch point to the hero
    float measured = 100.0f;
    // The loop below reads _heightObject, so the arrow gets one step before its first sample.
    engine.Step();
    StepUntil([&] {
        // Must come first: once the hero is hurt the arrow may no longer have its component, so it
        // is not read again.
        if (heroHits() != 0) return true;
        const glm::vec3 position = arrow.transform().position();
        // _heightObject travels the straight line, so the difference in y is the arc alone.
        highest = std::max(highest, position.y - arrow._heightObject->transform().position().y);
        // With an arc the distance is taken at launch height, so the arc itself does not count.
        // The launch is 0.5 above the hero, so a reach of 1 is met at a horizontal distance of
        // sqrt(1 - 0.25), about 0.87.
        const float height = arc.maxHeight != 0.0f ? launch.y : position.y;
        measured = glm::distance(glm::vec3(position.x, height, position.z), heroAt());
        return false;
    });
    EXPECT_EQ(heroHits(), 1);
    EXPECT_LT(measured, arc.distanceToKill);
    // The last sample before the hit is already within reach, so the damage shows a step later;
    // the 0.2 margin limits how late it may be.
    EXPECT_GT(measured, arc.distanceToKill - 0.2f) << "it hurt as soon as it came in reach";
    EXPECT_NEAR(highest, arc.maxHeight, 0.05f);
    engine.Step();
    EXPECT_EQ(flying->GetComponent<BowArrow>(), nullptr) << "it fell as a plain body";
}

INSTANTIATE_TEST_SUITE_P(Arcs, ArrowArcTest,
                         ::testing::Values(ArcCase{"OneUnitArc", 1.0f, 1.0f},
                                           ArcCase{"FlatFlight", 0.0f, 1.0f},
                                           ArcCase{"HighArcWideReach", 2.0f, 2.0f}),
                         [](const ::testing::TestParamInfo<ArcCase>& info) {
                             return info.param.name;
                         });

TEST_F(WeaponsTest, ArrowFallsHarmlesslyWhenItsShooterDiesOrVanishesOrItIsWebbed) {
    // The hero is 30 units off, and the arrows start 10 units in front of it, well away from the
    // enemies.
    Stop({{"Enemy", {-3, 0, 0}}, {"Enemy", {3, 0, 0}}}, {0.0f, 1.0f, -30.0f});
    const glm::vec3 launch = heroAt() + glm::vec3(0.0f, 0.5f, 10.0f);
    // Three arrows side by side, one unit apart: the first two are tied to an enemy each, while
    // the third has no shooter and is ended by a web.
    BowArrow& killedShooters = Place<BowArrow>("Arrow", launch);
    killedShooters.myEnemy = enemies[0];
    BowArrow& vanishedShooters = Place<BowArrow>("Arrow", launch + glm::vec3(1.0f, 0.0f, 0.0f));
    vanishedShooters.myEnemy = enemies[1];
    BowArrow& webbed = Place<BowArrow>("Arrow", launch - glm::vec3(1.0f, 0.0f, 0.0f));
    StepSeconds(0.2f);
    Web(*enemies[0], "head");
    // Destroying the object is a different case from killing the enemy: the arrow is left with a
    // shooter that no longer exists.
    engine.Destroy(enemies[1]->gameObject());
    hero().OnFirstShootReachedDst(webbed.transform().position(), {}, &webbed.gameObject());
    StepSeconds(0.1f);
    // A falling arrow loses its BowArrow component, so none may be found. The five seconds after
    // that would let a live arrow land.
    EXPECT_EQ(engine.FindObjectsOfType<BowArrow>().size(), 0u);
    StepSeconds(5.0f);
    EXPECT_EQ(heroHits(), 0);
}

// ---- cannons ----------------------------------------------------------------------------------

struct BallCase {
    std::string name;
    // How far the hero moves after the ball has taken its aim. One unit aside is still a hit and
    // two is a miss, so the blast reaches somewhere between.
    glm::vec3 heroStepsBy;
    int hits;
};

class CannonBallTest : public WeaponsTest, public ::testing::WithParamInterface<BallCase> {};

TEST_P(CannonBallTest, CannonBallFliesAtWhereTheHeroStood) {
    Stop();
    const BallCase& ball = GetParam();
    const glm::vec3 stood = heroAt();
    game::Bullet& bullet = Place<game::Bullet>("CannonBall", stood + glm::vec3(0.0f, 0.0f, 10.0f));
    // The ball takes its aim in this step. Moving the hero earlier would make it aim at the new
    // place and the miss would not happen.
    engine.Step();
    hero().transform().SetPosition(stood + ball.heroStepsBy);
    StepSeconds(4.0f);
    EXPECT_EQ(heroHits(), ball.hits);
    if (ball.hits == 0) {
        const glm::vec3 waits = bullet.transform().position();
        EXPECT_NEAR(waits.x, stood.x, 0.01f);
        EXPECT_NEAR(waits.z, stood.z, 0.01f) << "it waits where the hero stood";
        EXPECT_TRUE(bullet.gameObject().activeSelf());
    } else {
        EXPECT_FALSE(bullet.gameObject().activeSelf());
        EXPECT_NE(engine.Find("CannonBlast"), nullptr);
    }
}

INSTANTIATE_TEST_SUITE_P(Aims, CannonBallTest,
                         ::testing::Values(BallCase{"HeroStaysAndIsHit", {0, 0, 0}, 1},
                                           BallCase{"HeroNearByIsHit", {1.0f, 0, 0}, 1},
                                           BallCase{"HeroSteppedAsideIsMissed", {2.0f, 0, 0}, 0}),
                         [](const ::testing::TestParamInfo<BallCase>& info) {
                             return info.param.name;
                         });

TEST_F(WeaponsTest, CannonIsWorkedByItsNearestEnemyAndFallsSilentWithIt) {
    Stop({{"Enemy", {-4, 0, 0}}, {"Enemy", {1, 0, 0}}, {"Enemy", {4, 0, 0}}}, {0.0f, 1.0f, -30.0f});
    // With the others standing still, a change in the operator's run flag can only come from the
    // cannon.
    enemies[0]->run = enemies[2]->run = false;  // only the operator moves
    game::Cannon& cannon = Place<game::Cannon>("Cannon", {0, 0, 0});
    // Set before the first step, so the cannon's whole schedule uses one ball a second.
    cannon.timeToShoot = 1.0f;
    engine.Step();
    // Distances from the cannon are 4, 1 and 4. The link goes both ways: the cannon knows its
    // enemy and the enemy its cannon.
    ASSERT_EQ(cannon.myEnemy.Get(), enemies[1]);
    EXPECT_EQ(enemies[1]->cannon.Get(), &cannon);
    engine.Step();
    EXPECT_FALSE(enemies[1]->run) << "its operator stays at the cannon";
    // Two steps have passed, so this ends at about 1.93 s, just short of the first ball. The next
    // two waits end at 2.13 s and 3.13 s, after the balls due at 2 s and 3 s.
    StepSeconds(1.9f);
    EXPECT_EQ(cannon.bullets.size(), 0u) << "the first ball two seconds after the start";
    StepSeconds(0.2f);
    EXPECT_EQ(cannon.bullets.size(), 1u);
    StepSeconds(1.0f);
    ASSERT_EQ(cannon.bullets.size(), 2u);
    Web(*enemies[1], "head");
    EXPECT_TRUE(cannon._die);
    // Balls already fired are cancelled too, not just the ones still to come.
    for (const auto& ball : cannon.bullets)
        EXPECT_TRUE(ball->_cancel);
    // Long enough for four more balls at one a second.
    StepSeconds(4.0f);
    EXPECT_EQ(cannon.bullets.size(), 2u) << "silent once its operator is dead";
    for (game::Enemy* enemy : {enemies[0], enemies[2]})
        Web(*enemy, "head");
    EXPECT_EQ(heroHits(), 0);
}

TEST_F(WeaponsTest, CannonWithNoEnemyToWorkItNeverFires) {
    Stop();
    game::Cannon& cannon = Place<game::Cannon>("Cannon", {0, 0, 0});
    // Well past the two seconds at which a manned cannon fires its first ball.
    StepSeconds(5.0f);
    EXPECT_EQ(cannon.myEnemy.Get(), nullptr);
    EXPECT_EQ(CountRoots("CannonBall"), 0);
    EXPECT_TRUE(Logged("has no enemy to work it"));
}

// ---- arm launchers ------------------------------------------------------------------------------

TEST_F(WeaponsTest, ArmLauncherThrowsItsFirstBoxWithinSecondsAndItsEnemyThenRuns) {
    Stop({{"EnemyArmLauncher", {0, 0, 0}}}, {0.0f, 1.0f, -14.0f});
    game::Enemy& enemy = *enemies[0];
    EXPECT_FALSE(enemy.run) << "it stands until its first box";
    BowArrow* box = nullptr;
    // The five seconds allow for the longest wait of 3.5 s and 1.5 s of swing.
    StepUntil(
        [&] {
            box = engine.FindObjectOfType<BowArrow>();
            return box != nullptr;
        },
        5.0f);
    ASSERT_NE(box, nullptr) << "a box within the launcher's 0.5 to 3.5 s and its swing";
    // A held box is marked by its disabled script; throwing it means enabling that script, which
    // is also when the enemy may start to run.
    EXPECT_FALSE(box->enabled()) << "held";
    EXPECT_EQ(box->myEnemy.Get(), &enemy);
    StepUntil([&] { return box->enabled(); }, 1.5f);
    EXPECT_TRUE(box->enabled()) << "thrown";
    EXPECT_TRUE(enemy.run);
    // The enemy must die while holding a fresh box, so that the check below covers held boxes as
    // well as flying ones.
    StepSeconds(1.0f);
    ASSERT_NE(engine.FindObjectOfType<BowArrow>(true), nullptr) << "the next box in hand";
    enemy.KillMe();
    StepSeconds(0.1f);
    EXPECT_EQ(engine.FindObjectOfType<BowArrow>(true), nullptr) << "its boxes fall with it";
    EXPECT_EQ(heroHits(), 0);
}

TEST_F(WeaponsTest, PartnerArmsTakeTurnsOneAndAHalfSecondsAfterEachBox) {
    Stop({{"EnemyArmLauncher", {-2, 0, 0}}, {"EnemyArmLauncher", {2, 0, 0}}}, {0.0f, 1.0f, -30.0f});
    auto arm = [](const game::Enemy& enemy) {
        return enemy.gameObject().GetComponentInChildren<game::MiniIronArm>();
    };
    game::MiniIronArm& first = *arm(*enemies[0]);
    game::MiniIronArm& second = *arm(*enemies[1]);
    // Only this direction is linked, so the turn passes once, from first to second. autoShoot on
    // the second marks it as waiting for that turn.
    first.otherArm = &second;
    second.autoShoot = true;
    second.BoxShow();
    EXPECT_EQ(engine.FindObjectOfType<BowArrow>(true), nullptr) << "a waiting arm takes no box";
    first.BoxShow();
    first.BoxShoot();
    // 1.4 s and then 1.6 s after the throw, on either side of the 1.5 s handover. Taking the turn
    // clears autoShoot and sets the animator's "Shoot".
    StepSeconds(1.4f);
    EXPECT_TRUE(second.autoShoot);
    StepSeconds(0.2f);
    EXPECT_FALSE(second.autoShoot);
    EXPECT_TRUE(second.GetComponent<engine::Animator>()->GetBool("Shoot"));
}

// ---- boss weapons -----------------------------------------------------------------------------

TEST_F(WeaponsTest, TwinGunsFireFourDoubleShotsThenThrowLeftThenRightAndTheBossWalks) {
    Stop();
    engine::GameObject& gunner = boss->gameObject();
    game::Gun& guns = gunner.AddComponent<game::Gun>();
    // The gun is wired by hand before use: muzzles, visible guns and the templates it spawns from.
    // The guns are children of the boss, so CountRoots does not see them.
    guns.boss = boss;
    boss->gunner = boss->gunShoot = true;
    guns.rightPoint = &Create("Right Muzzle", &gunner);
    guns.leftPoint = &Create("Left Muzzle", &gunner);
    guns.rightGun = &Create("Right Gun", &gunner);
    guns.letGun = &Create("Left Gun", &gunner);
    guns.bullet = Template("GunShot");
    guns.gun = Template("ThrownGun");
    guns.smoke = Template("MuzzleSmoke");
    gunner.transform().SetPosition(heroAt() + glm::vec3(0.0f, 0.0f, 30.0f));
    // No step runs in between, so the eight shots are all still where they were made when counted:
    // four calls of two each, and nothing from the fifth.
    for (int shot = 0; shot < 5; ++shot)
        guns.GunShoot();
    EXPECT_EQ(CountRoots("GunShot"), 8) << "the fifth shot finds the guns empty";
    EXPECT_EQ(guns.shootCount, 0);
    guns.ThrowGun();
    // A step passes before each search, so that the removal of the thrown gun has taken effect.
    // The gunner phase must outlast the left gun and end with the right one.
    engine.Step();
    EXPECT_EQ(engine.Find("Left Gun"), nullptr);
    EXPECT_NE(engine.Find("Right Gun"), nullptr);
    EXPECT_TRUE(boss->gunner);
    guns.ThrowGun();
    engine.Step();
    EXPECT_EQ(engine.Find("Right Gun"), nullptr);
    EXPECT_EQ(CountRoots("ThrownGun"), 2);
    EXPECT_FALSE(boss->gunner);
    EXPECT_FALSE(boss->gunShoot);
    EXPECT_TRUE(guns.IsGunThrowed);
}

// A weapon's smoke or blast goes when its time is up, whether or not the weapon is still there.
TEST_F(WeaponsTest, AnEffectGoesOnTimeWhateverBecomesOfItsMaker) {
    for (const bool makerDestroyed : {false, true}) {
        SCOPED_TRACE(makerDestroyed ? "maker destroyed at once" : "maker stays");
        engine::GameObject& maker = Create("Maker");
        // The collider merely serves as the component that asks for the effect. The handle turns
        // false once the effect's object is gone.
        const engine::Handle<engine::GameObject> effect = game::SpawnEffect(
            maker.AddComponent<engine::BoxCollider>(), Template("MuzzleSmoke"), {0, 1, 0}, 0.5f);
        ASSERT_TRUE(effect);
        if (makerDestroyed) engine.Destroy(maker);
        // Checks at 0.45 s and 0.55 s bracket the lifetime of 0.5 s.
        StepSeconds(0.45f);
        EXPECT_TRUE(effect);
        StepSeconds(0.1f);
        EXPECT_FALSE(effect);
    }
}

TEST_F(WeaponsTest, SplittingBombBecomesThreeASecondAfterItIsMadeEachHomingIn) {
    Stop();
    Bomb& first = Throw("Bomb", heroAt() + glm::vec3(0.0f, 0.0f, 20.0f));
    // Set after the launch but before any step, so it holds for the whole flight.
    first.copy = true;
    // 0.95 s and 1.05 s lie on either side of the split, which leaves the first bomb and adds two
    // copies.
    StepSeconds(0.95f);
    EXPECT_EQ(CountRoots("Bomb"), 1);
    StepSeconds(0.1f);
    ASSERT_EQ(CountRoots("Bomb"), 3);
    for (Bomb* bomb : engine.FindObjectsOfType<Bomb>()) {
        EXPECT_TRUE(bomb->b_inHand);
        EXPECT_EQ(bomb->r_myBoss.Get(), boss) << "a copy keeps the boss as its thrower";
        // The first bomb is at distance 0 from itself; each copy is one unit away from it.
        EXPECT_NEAR(glm::distance(bomb->transform().position(), first.transform().position()),
                    bomb == &first ? 0.0f : 1.0f, 0.05f);
    }
    StepSeconds(2.0f);
    EXPECT_EQ(CountRoots("Bomb"), 3) << "copies do not split again";
    // Shows that the copies really watch the boss: killing it must set off all three.
    boss->killed = true;
    StepSeconds(0.55f);
    for (Bomb* bomb : engine.FindObjectsOfType<Bomb>(true))
        EXPECT_TRUE(bomb->_oneExplosion);
}

TEST_F(WeaponsTest, BoxBossHoldsABoxInEachHandThrowsThemAndTakesNoneWhilePinned) {
    Stop();
    engine::GameObject& thrower = boss->gameObject();
    thrower.transform().SetPosition(heroAt() + glm::vec3(0.0f, 0.0f, 20.0f));
    game::ArmBoss& arms = thrower.AddComponent<game::ArmBoss>();
    arms.boss = boss;
    arms.box = Template("ThrownBox");
    arms.rightPoint = &Create("Right Hand", &thrower);
    // An offset from the boss's own position, so a box left at the boss's origin would fail the
    // check that it is in the hand.
    arms.rightPoint->transform().SetLocalPosition({1.0f, 2.0f, 0.0f});
    arms.leftPoint = &Create("Left Hand", &thrower);
    arms.RightShow();
    arms.LeftShow();
    engine.Step();
    ASSERT_TRUE(arms._rightBox && arms._leftBox);
    // A reference to the box itself is needed, because _rightBox is empty by the time the box is
    // checked again.
    game::Bomb& right = *arms._rightBox;
    EXPECT_EQ(right.transform().position(), arms.rightPoint->transform().position())
        << "held in the hand";
    arms.RightShoot();
    StepSeconds(0.5f);
    EXPECT_TRUE(right.b_inHand);
    // The hero stands 20 units towards negative z from the boss, so a smaller z means progress.
    EXPECT_LT(right.transform().position().z, arms.rightPoint->transform().position().z)
        << "on its way to the hero";
    // Throwing and taking are both tried while pinned. The left box stays in its slot, which is
    // why it can still be read there below.
    boss->stuckInWall = true;
    arms.LeftShoot();
    arms.RightShow();
    EXPECT_FALSE(arms._rightBox) << "a pinned boss takes no box";
    StepSeconds(0.55f);
    EXPECT_TRUE(right._oneExplosion) << "and its boxes go off harmlessly";
    EXPECT_TRUE(arms._leftBox->_oneExplosion);
    EXPECT_EQ(heroHits(), 0);
}

TEST_F(WeaponsTest, BoxBossWalksOnItsSecondWalkEventOrAfterItsGunnerPhaseEnds) {
    Stop();
    game::ArmBoss& arms = boss->gameObject().AddComponent<game::ArmBoss>();
    arms.boss = boss;
    // A controller with the "Shoot" and "Run" the walk sets.
    boss->_anim = Place<game::Enemy>("Enemy", {0, 0, 5}).anim;
    boss->_anim->SetBool("Shoot", true);
    boss->gunner = true;
    arms.walk();
    EXPECT_TRUE(boss->gunner) << "walking waits for the end of the gunner phase";
    // The first event only counts and the second starts the walk: run goes on, the gunner phase
    // ends and the animator swaps "Shoot" for "Run".
    arms.NormalBossWalk();
    EXPECT_FALSE(boss->run);
    arms.NormalBossWalk();
    EXPECT_TRUE(boss->run);
    EXPECT_FALSE(boss->gunner);
    EXPECT_FALSE(boss->_anim->GetBool("Shoot"));
    EXPECT_TRUE(boss->_anim->GetBool("Run"));
    boss->gunner = true;
    // This is what lets walk end the phase; the same call further up, without it, left gunner set.
    arms.StopGunner();
    arms.walk();
    EXPECT_FALSE(boss->gunner);
}

TEST_F(WeaponsTest, ArcherDrawsItsStringToItsHandThenLoosesArrowsThatFallWithIt) {
    Stop({{"EnemyArcher", {0, 0, 0}}}, {0.0f, 1.0f, -8.0f});
    game::Enemy& archer = *enemies[0];
    game::Bow& bow = *archer.gameObject().GetComponentInChildren<game::Bow>();
    StepSeconds(0.4f);
    // The string can only be judged while the draw animation plays, so the test stops here if the
    // timing is off.
    ASSERT_TRUE(archer.anim->GetCurrentAnimatorStateInfo(0).IsName("Prepare To Shoot"));
    ASSERT_EQ(bow.line->positionCount(), 3);
    // Of the string's three points, the middle one follows the hand while drawn and returns to
    // bowPoints[1] at rest.
    EXPECT_EQ(bow.line->GetPosition(1), bow.handPoint->transform().position()) << "drawn";
    EXPECT_TRUE(bow.shootPoint->activeSelf()) << "an arrow on the string";
    BowArrow* arrow = nullptr;
    StepUntil(
        [&] {
            arrow = engine.FindObjectOfType<BowArrow>();
            return arrow != nullptr;
        },
        2.0f);  // a draw lasts two of its cycles
    ASSERT_NE(arrow, nullptr);
    EXPECT_EQ(arrow->myEnemy.Get(), &archer);
    // The bow is checked one step after the arrow appears, when the string has been let go.
    engine.Step();
    EXPECT_FALSE(bow.shootPoint->activeSelf()) << "the loosed arrow left the string";
    EXPECT_EQ(bow.line->GetPosition(1), bow.bowPoints[1]->transform().position())
        << "a string at rest";
    // The arrow is in flight and still belongs to the archer, so it must lose its component within
    // a tenth of a second.
    archer.KillMe();
    StepSeconds(0.1f);
    EXPECT_EQ(engine.FindObjectOfType<BowArrow>(), nullptr);
    StepSeconds(3.0f);
    EXPECT_EQ(heroHits(), 0);
}

struct VolleyCase {
    std::string name;
    int points;
    int volleys;
    // The total over all volleys. Five points and two volleys give 8, not 10, so a volley is not
    // simply one ball for each point.
    int balls;
};

class ElectroBallsTest : public WeaponsTest, public ::testing::WithParamInterface<VolleyCase> {};

TEST_P(ElectroBallsTest, VolleysOfBallsThenTheBossLands) {
    Stop();
    const VolleyCase& volley = GetParam();
    engine::GameObject& flyer = boss->gameObject();
    flyer.transform().SetPosition(heroAt() + glm::vec3(0.0f, 3.0f, 200.0f));
    game::ShootElectroBalls& launcher = flyer.AddComponent<game::ShootElectroBalls>();
    launcher.electroBall = Template("ElectroBall");
    // Despite its name this is a number of volleys, and it has counted down to 0 by the end.
    launcher.timeToHit = volley.volleys;
    for (int point = 0; point < volley.points; ++point)
        launcher.ballPoint.emplace_back(&Create("Ball Point", &flyer));
    launcher.ShootBall();
    // Checks at 0.05 s and 0.35 s: the first ball is out at once, the second at 0.3 s, and a third
    // is not due yet.
    StepSeconds(0.05f);
    EXPECT_EQ(CountRoots("ElectroBall"), 1) << "the first ball at once";
    StepSeconds(0.3f);
    EXPECT_EQ(CountRoots("ElectroBall"), 2) << "the next 0.3 s later";
    StepSeconds(12.0f);
    EXPECT_EQ(CountRoots("ElectroBall"), volley.balls);
    EXPECT_FALSE(launcher._shoot);
    EXPECT_EQ(launcher.timeToHit, 0);
}

INSTANTIATE_TEST_SUITE_P(Volleys, ElectroBallsTest,
                         ::testing::Values(VolleyCase{"ThreePointsThreeVolleys", 3, 3, 9},
                                           VolleyCase{"FivePointsWrapAround", 5, 2, 8}),
                         [](const ::testing::TestParamInfo<VolleyCase>& info) {
                             return info.param.name;
                         });

// ---- the hero's first shot ---------------------------------------------------------------------

struct ShotAtCase {
    std::string name;
    std::string projectile;
};

// World 1 of the game's content: the player taps a projectile hanging in the air in front of the
// hero, where nothing of the level stands.
class ShotAtProjectileTest : public testing_support::PlayedWorldFixture,
                             public ::testing::WithParamInterface<ShotAtCase> {};

TEST_P(ShotAtProjectileTest, TheHerosHookRopeSetsTheProjectileOffHarmlessly) {
    Player& player = Open("World1V1");
    const glm::vec3 at{2.5f, 3.5f, 8.0f};
    engine::GameObject& hand = scene().CreateObject("Thrower's Hand");
    hand.transform().SetPosition(at);
    game::Boss& thrower = scene().CreateObject("Thrower").AddComponent<game::Boss>();
    auto& scenes = *engine.GetSystem<engine::SceneManager>();
    std::string error;
    const engine::TemplateRef source(GetParam().projectile,
                                     scenes.content().Template(GetParam().projectile, error));
    engine::GameObject* projectile = scenes.Instantiate(source, at, kNoRotation);
    ASSERT_NE(projectile, nullptr) << error;
    // Tracks the object through the shot, so it can still be examined after its BowArrow component
    // is gone.
    const engine::Handle<engine::GameObject> target(projectile);
    // Null for projectiles that are arrows, and the checks below branch on it.
    Bomb* bomb = projectile->GetComponent<Bomb>();
    // Show without Shoot keeps the bomb at the hand, so the tapped point stays right while the
    // rope flies. An arrow has no hand to hold it and is slowed to 0.5 instead.
    if (bomb) bomb->Show(&hand, nullptr, &thrower);  // held: it stays put
    if (BowArrow* arrow = projectile->GetComponent<BowArrow>()) arrow->speed = 0.5f;
    engine.Step();  // into the physics world

    TapAt(target->transform().position());
    // ASSERT, since the rope is dereferenced below for its travel time.
    ASSERT_TRUE(player._hookRope);
    if (bomb) {
        // The tap itself marks the player as shooting at a bomb and the bomb as aimed at, before
        // the rope arrives.
        EXPECT_TRUE(player._bomb);
        EXPECT_TRUE(bomb->hit);
    }
    StepSeconds(player._hookRope->RopeTravellDuration + 0.1f);
    EXPECT_FALSE(player._hookRope) << "the shot is over";
    EXPECT_FALSE(player._bomb);
    if (bomb) {
        EXPECT_TRUE(bomb->_oneExplosion);
        EXPECT_EQ(target->layer(), game::layers::kSpentProjectile);
    } else {
        EXPECT_EQ(target->GetComponent<BowArrow>(), nullptr) << "it fell as a plain body";
    }
    EXPECT_EQ(player.heath, 2) << "(the stop's enemies are still on their way)";
    // The message is only evaluated when the check fails, so front() is not called on an empty
    // list.
    EXPECT_TRUE(errors.empty()) << errors.front();
}

INSTANTIATE_TEST_SUITE_P(
    Projectiles, ShotAtProjectileTest,
    ::testing::Values(ShotAtCase{"Bomb", "Bomb"}, ShotAtCase{"ThrownBox", "ThrownBox"},
                      ShotAtCase{"Arrow", "Arrow"}, ShotAtCase{"ArmBox", "ArmBox"}),
    [](const ::testing::TestParamInfo<ShotAtCase>& info) { return info.param.name; });

}  // namespace
