/*
 * Runs whole stops of a level against the enemy templates: webs on body parts, shields and armour,
 * the timing of attacks, jumping in, movement, crawling and the switching off of distant enemies.
 * A typical test lays out the stop with Build, sets special fields, calls Start() to let the group
 * run, acts through Web, KillMe or Throw, and lets time pass with StepSeconds at 60 frames a
 * second. Results are read from the enemy's fields, its animator flags, the fixture's hits and the
 * log. The hero starts on the negative z side, so a chasing enemy moves towards lower z.
 */
#include <gtest/gtest.h>

#include <string>

#include "enemies/Enemy.h"
#include "enemies/EnemyFixture.h"
#include "enemies/ScriptActivationRange.h"
#include "enemies/Shield.h"
#include "platform/animation/Animator.h"
#include "platform/physics/Rigidbody.h"
#include "platform/physics/SphereCollider.h"
#include "platform/render/Material.h"
#include "platform/render/Renderer.h"
#include "platform/store/KeyValueStore.h"
#include "props/MyObject.h"
#include "ui/UI.h"
#include "webs/StopAnimation.h"

namespace {

using enemies_test::EnemyFixture;
using game::Enemy;

class EnemyTest : public EnemyFixture {
  protected:
    void Throw(glm::vec3 at);
};

TEST_F(EnemyTest, HeadWebKillsAtOnceAndLeavesAColouredRagdollOutsideTheGroup) {
    Build({{"Enemy", {0, 0, 0}}});
    Enemy& enemy = *enemies[0];
    EXPECT_FALSE(Web(enemy, "head"));
    EXPECT_TRUE(enemy.killed);
    EXPECT_TRUE(enemy.headWeb->activeSelf());
    // Leaving the group is part of dying and happens inside the Web call, before any step; an
    // emptied group is what sends the hero on.
    EXPECT_EQ(enemy.gameObject().parent(), nullptr);
    EXPECT_EQ(groupObject->childCount(), 0);
    for (const auto& body : enemy.ragDoll) {
        ASSERT_TRUE(body);
        EXPECT_FALSE(body->isKinematic);
        EXPECT_EQ(body->gameObject().layer(), 19);
        EXPECT_EQ(body->gameObject().tag(), "Untagged");
        EXPECT_EQ(body->GetComponent<engine::Renderer>()->material()->color(), enemy.deathColor);
    }
    EXPECT_NE(engine.Find("EnemyDeathEffect"), nullptr);
    // Only the first web on a head counts as a headshot.
    Web(enemy, "head");
    EXPECT_EQ(game::UI::Instance->headshot, 1);
    StepSeconds(3.0f);
    // The street's box is centred at y -0.5 and is 1 high, so its top lies at y 0; a body part
    // between 0 and 0.5 after 3 s has fallen but not sunk through.
    EXPECT_LT(enemy.ragDoll[1]->transform().position().y, 0.5f) << "the body lies on the street";
    EXPECT_GT(enemy.ragDoll[1]->transform().position().y, 0.0f);
    EXPECT_TRUE(errors.empty()) << errors.front();
}

// One web hit and the time it should hold: figure is the enemy template, part the body part as
// Part() knows it, and name the suffix of the test's name.
struct HoldCase {
    std::string name;
    std::string figure;
    std::string part;
    float holdSeconds;
};

class WebHoldTest : public EnemyFixture, public ::testing::WithParamInterface<HoldCase> {};

TEST_P(WebHoldTest, OneWebHoldsForItsTimeThenTheEnemyBreaksFree) {
    const HoldCase& hold = GetParam();
    Build({{hold.figure, {0, 0, 0}}});
    Start();
    Enemy& enemy = *enemies[0];
    Web(enemy, hold.part);
    EXPECT_TRUE(enemy.stuck);
    EXPECT_FALSE(enemy.killed);
    // The hold is sampled 0.1 s to either side of its end: for 3 s that is frame 174, still stuck,
    // and frame 186, free; for 1.5 s it is frames 84 and 96.
    StepSeconds(hold.holdSeconds - 0.1f);
    EXPECT_TRUE(enemy.stuck);
    StepSeconds(0.2f);
    EXPECT_FALSE(enemy.stuck);
    EXPECT_FALSE(enemy.killed);
    EXPECT_FALSE(enemy.hipsWeb->activeSelf());
    EXPECT_FALSE(enemy.legWeb->activeSelf());
    EXPECT_FALSE(enemy.anim->GetBool("Hips"));
    EXPECT_FALSE(enemy.anim->GetBool("Leg"));
}

INSTANTIATE_TEST_SUITE_P(
    Webs, WebHoldTest,
    ::testing::Values(HoldCase{"HipsThreeSeconds", "Enemy", "hips", 3.0f},
                      HoldCase{"LegThreeSeconds", "Enemy", "leg", 3.0f},
                      HoldCase{"MeleeLegOneAndAHalfSeconds", "EnemyMelee", "leg", 1.5f},
                      HoldCase{"MeleeHipsOneAndAHalfSeconds", "EnemyMelee", "hips", 1.5f}),
    [](const ::testing::TestParamInfo<HoldCase>& info) { return info.param.name; });

TEST_F(EnemyTest, HipsWebThenLegWebWithinTheHoldKills) {
    Build({{"Enemy", {0, 0, 0}}});
    Start();
    Enemy& enemy = *enemies[0];
    Web(enemy, "hips");
    StepSeconds(2.5f);
    // Stops the test if the hold ended early, since the leg web would then be a first web and only
    // hold the enemy again.
    ASSERT_TRUE(enemy.stuck);
    Web(enemy, "leg");
    EXPECT_TRUE(enemy.killed);
}

TEST_F(EnemyTest, BossEnemySurvivesItsFirstHeadWebAndDiesAtTheNextHit) {
    Build({{"EnemyBoss", {0, 0, 0}}});
    Start();
    Enemy& enemy = *enemies[0];
    Web(enemy, "head");
    EXPECT_FALSE(enemy.killed);
    // A head web on this enemy is counted instead of killing; after it the next hit kills, even on
    // a leg, where a plain enemy would only be held.
    EXPECT_EQ(enemy.getHitHead, 1);
    Web(enemy, "leg");
    EXPECT_TRUE(enemy.killed);
}

TEST_F(EnemyTest, ActiveShieldTakesTheWebAndTheKillOrderOnce) {
    Build({{"EnemyShield", {0, 0, 0}}, {"EnemyShield", {3, 0, 0}}});
    Enemy& enemy = *enemies[0];
    EXPECT_FALSE(enemy.shield->activeSelf()) << "shields rise when the group starts";
    Start();
    ASSERT_TRUE(enemy.shield->activeSelf());
    // A head web kills an enemy without a shield at once. Here the shield swallows it whole: no
    // death, no hold and no web left on the head, at the price of the shield.
    Web(enemy, "head");
    EXPECT_FALSE(enemy.killed);
    EXPECT_FALSE(enemy.stuck);
    EXPECT_FALSE(enemy.headWeb->activeSelf());
    EXPECT_FALSE(enemy.shield->activeSelf()) << "an enemy's shield takes one hit";
    EXPECT_NE(engine.Find("ShieldHitEffect"), nullptr);
    StepSeconds(2.1f);
    EXPECT_EQ(engine.Find("ShieldHitEffect"), nullptr) << "the hit effect lasts 2 s";

    Enemy& second = *enemies[1];
    second.KillMe();
    EXPECT_FALSE(second.killed);
    EXPECT_FALSE(second.shield->activeSelf());
    second.KillMe();
    EXPECT_TRUE(second.killed);
    EXPECT_FALSE(enemy.killed);
}

TEST_F(EnemyTest, NonShooterHitsOneSecondAfterReachingTheHeroThenEveryFrame) {
    Build({{"Enemy", {0, 0, 0}}}, {0.0f, 1.0f, -1.0f});
    Start();
    // 57 frames without a hit, then 6 more to frame 63, place the first hit around frame 60, 1 s
    // after Start.
    StepSeconds(0.95f);
    EXPECT_EQ(hits, 0);
    StepSeconds(0.1f);
    EXPECT_GE(hits, 1);
    const int early = hits;
    StepSeconds(0.5f);
    // 0.5 s is 30 frames at one hit each; 28 leaves two to spare.
    EXPECT_GE(hits - early, 28) << "one more hit for every frame in range";
    EXPECT_TRUE(enemies[0]->anim->GetBool("Punsh"));
}

TEST_F(EnemyTest, StuckEnemyHoldsItsHitsAndAFreedOneHitsTimeToHitLater) {
    Build({{"Enemy", {0, 0, 0}}}, {0.0f, 1.0f, -1.0f});
    Start();
    Web(*enemies[0], "hips");
    StepSeconds(3.0f);
    EXPECT_EQ(hits, 0);
    // Freed after 3 s: the queued hits were cancelled, the next lands a second later.
    StepSeconds(0.9f);
    // At 3.9 s, 54 frames after the release, the new second has not run out; 18 frames later, at
    // 4.2 s, it has.
    EXPECT_EQ(hits, 0);
    StepSeconds(0.3f);
    EXPECT_GE(hits, 1);
}

TEST_F(EnemyTest, GunmanShootsTwoSecondsAfterComingWithinTwiceItsStopDistance) {
    // Stop distance 3: the hero at 5 units is in the gunman's range at once.
    Build({{"EnemyGunman", {0, 0, 0}}}, {0.0f, 1.0f, -5.0f});
    Start();
    Enemy& gunman = *enemies[0];
    StepSeconds(0.1f);
    EXPECT_TRUE(gunman.anim->GetBool("Idle"));
    EXPECT_FALSE(gunman.anim->GetBool("Run"));
    // 108 more frames make 1.9 s: the shooting animation is already on, but the first hit is due
    // at 2 s and falls within the 12 frames that follow.
    StepSeconds(1.8f);
    EXPECT_EQ(hits, 0);
    EXPECT_TRUE(gunman.anim->GetBool("Shoot"));
    StepSeconds(0.2f);
    EXPECT_GE(hits, 1);
}

TEST_F(EnemyTest, ShooterWithoutAProjectileTemplatePlaysItsShotAndFiresNothing) {
    Build({{"EnemyShooter", {0, 0, 0}}}, {0.0f, 1.0f, -5.0f});
    Start();
    StepSeconds(3.0f);
    EXPECT_TRUE(enemies[0]->anim->GetBool("Shoot"));
    EXPECT_EQ(hits, 0);
    EXPECT_TRUE(errors.empty()) << errors.front();
}

TEST_F(EnemyTest, ShooterFiresItsProjectileEveryIntervalWhileInRange) {
    Build({{"EnemyShooter", {0, 0, 0}}}, {0.0f, 1.0f, -5.0f});
    Enemy& shooter = *enemies[0];
    ASSERT_EQ(shooter.bullet.name(), "EnemyShot");
    Start();
    auto fired = [this] {
        int count = 0;
        // Shots are counted among the scene's root objects, so only those still present count; the
        // 2 expected at 4.1 s needs the first shot to be there still.
        for (const auto& root : scene().roots())
            count += root->name() == "EnemyShot";
        return count;
    };
    StepSeconds(1.9f);  // its interval is 2 s
    EXPECT_EQ(fired(), 0);
    StepSeconds(0.2f);
    EXPECT_EQ(fired(), 1);
    EXPECT_NE(engine.Find("MuzzleSmoke"), nullptr);
    StepSeconds(2.0f);
    EXPECT_EQ(fired(), 2);
    EXPECT_EQ(hits, 0) << "a shooter hurts only through its projectiles";
}

TEST_F(EnemyTest, EnemyOutOfRangeRunsAtTheHero) {
    Build({{"Enemy", {0, 0, 0}}}, {0.0f, 1.0f, -10.0f});
    Start();
    StepSeconds(2.0f);
    const glm::vec3 position = enemies[0]->transform().position();
    EXPECT_TRUE(enemies[0]->anim->GetBool("Run"));
    EXPECT_LT(position.z, -2.0f) << "it ran towards the hero";
    EXPECT_GT(position.y, -0.5f) << "it stands on the street";
}

TEST_F(EnemyTest, ClearedGroupSendsTheHeroOnAfterTheHerosDelay) {
    Build({{"Enemy", {-2, 0, 0}}, {"EnemyMelee", {0, 0, 0}}, {"EnemyGunman", {2, 0, 0}}});
    Start();
    game::Player::Instance->nullPlayerActionDelay = 2.0f;
    for (Enemy* enemy : enemies)
        Web(*enemy, "head");
    EXPECT_EQ(groupObject->childCount(), 0);
    StepSeconds(1.9f);
    // _oneTime is already set while the hero still waits, so it marks the group as emptied. The
    // log line comes only once the 2 s delay is over.
    EXPECT_TRUE(group->_oneTime);
    EXPECT_FALSE(Logged("group 1 cleared"));
    StepSeconds(0.2f);
    EXPECT_TRUE(Logged("group 1 cleared"));
}

TEST_F(EnemyTest, GroupEmptyFromTheStartNeverSendsTheHeroOn) {
    Build({});
    Start();
    StepSeconds(3.0f);
    // The search text names no group number, so a clearing message for any group would fail the
    // check.
    EXPECT_FALSE(Logged("cleared"));
}

TEST_F(EnemyTest, GroupKillOrderKillsEveryMemberButTheShielded) {
    Build({{"Enemy", {-2, 0, 0}}, {"EnemyShield", {2, 0, 0}}});
    Start();
    // The flag is set just once, yet the order reaches the members again on the next step, which
    // is how the shielded enemy, spared at the price of its shield, still dies.
    group->kill = true;
    engine.Step();
    EXPECT_TRUE(enemies[0]->killed);
    EXPECT_FALSE(enemies[1]->killed) << "its shield took the order";
    engine.Step();
    EXPECT_TRUE(enemies[1]->killed) << "the order is given again the next frame";
}

TEST_F(EnemyTest, JumpInEnemyStaysHiddenAndUnkillableUntilItsGroupMatesAreGone) {
    Build({{"Enemy", {-2, 0, 0}}, {"EnemyJumper", {2, 0, 0}}});
    Start();
    Enemy& jumper = *enemies[1];
    EXPECT_EQ(jumper.ragDoll[0]->gameObject().layer(), 0);
    EXPECT_FALSE(jumper.mesh->enabled());
    EXPECT_TRUE(jumper.anim->GetBool("Jump"));
    // The order is ignored and leaves nothing pending: the jumper is killed only by the second
    // KillMe, after its jump.
    jumper.KillMe();
    EXPECT_FALSE(jumper.killed);

    StepSeconds(0.6f);
    EXPECT_EQ(jumper.anim->speed, 0.0f) << "the jump animation froze itself at its top";
    EXPECT_FALSE(jumper.anim->GetBool("Jump"));
    Web(*enemies[0], "head");
    engine.Step();
    EXPECT_TRUE(jumper.mesh->enabled());
    EXPECT_EQ(jumper.ragDoll[0]->gameObject().layer(), 16);
    EXPECT_TRUE(jumper.jump);
    StepSeconds(2.1f);
    EXPECT_FALSE(jumper.jump);
    jumper.KillMe();
    EXPECT_TRUE(jumper.killed);
}

TEST_F(EnemyTest, TheJumpFreezesOnlyAnEnemyStillJumping) {
    Build({{"Enemy", {0, 0, 0}}, {"Enemy", {3, 0, 0}}});
    Start();
    Enemy& enemy = *enemies[0];
    game::StopAnimation& freeze = enemy.anim->gameObject().AddComponent<game::StopAnimation>();
    freeze.enemy = &enemy;
    ASSERT_FALSE(enemy.anim->GetBool(game::StopAnimation::Jump));
    // The call does nothing unless "Jump" is set; otherwise a late clip event would leave a
    // running enemy frozen at speed 0.
    freeze.StopJumpAnimation();
    EXPECT_EQ(enemy.anim->speed, 1.0f) << "not jumping: nothing changes";
    EXPECT_FALSE(enemy.anim->GetBool("Jump"));
    enemy.anim->SetBool("Jump", true);
    freeze.StopJumpAnimation();
    EXPECT_EQ(enemy.anim->speed, 0.0f);
    EXPECT_FALSE(enemy.anim->GetBool("Jump"));
}

TEST_F(EnemyTest, AWebbedEnemyWearsTheWebOfTheSkinTriedElseTheSkinSaved) {
    Build({{"Enemy", {-3, 0, 0}}, {"Enemy", {0, 0, 0}}, {"Enemy", {3, 0, 0}}});
    Start();
    game::UI& hud = *game::UI::Instance;
    // Each material is named after its index, so the name an enemy wears tells which entry of
    // webEnemy was chosen; 22 entries make 0 to 21 valid.
    for (int skin = 0; skin < 22; ++skin) {
        hud.webEnemy.push_back(std::make_shared<engine::Material>(
            engine::Color{1, 1, 1, 1}, "Web Skin " + std::to_string(skin)));
    }
    const auto wornBy = [](const Enemy& enemy) {
        return enemy.headWeb->GetComponent<engine::Renderer>()->sharedMaterials().at(0)->name;
    };
    engine.store().SetInt("Skin Selected 10", 3);
    Web(*enemies[0], "head");
    engine.Step();
    EXPECT_EQ(wornBy(*enemies[0]), "Web Skin 3");

    hud.getSkin = 7;  // picked up in this level
    Web(*enemies[1], "head");
    engine.Step();
    EXPECT_EQ(wornBy(*enemies[1]), "Web Skin 7");
    EXPECT_EQ(wornBy(*enemies[0]), "Web Skin 3") << "a web keeps the skin it came in";

    // A damaged store: the first skin's web, with a warning.
    hud.getSkin = 0;
    // With getSkin back at 0 the saved number is used again, and 57 lies beyond the last index,
    // 21, so entry 0 is taken.
    engine.store().SetInt("Skin Selected 10", 57);
    Web(*enemies[2], "head");
    engine.Step();
    EXPECT_EQ(wornBy(*enemies[2]), "Web Skin 0");
    EXPECT_TRUE(Logged("no web material for skin 57"));
}

TEST_F(EnemyTest, EnemyFallingBelowTheKillHeightDies) {
    Build({{"Enemy", {0, 0, 0}}, {"Enemy", {3, 0, 0}}});
    Start();
    // The street reaches 30 units either way from the centre, so at x 45 nothing holds the enemy
    // up; at y -1.2 it is already below the kill height and one step is enough.
    enemies[0]->transform().SetPosition({45.0f, -1.2f, 0.0f});  // beyond the street's edge
    engine.Step();
    EXPECT_TRUE(enemies[0]->killed);
    EXPECT_FALSE(enemies[1]->killed);
}

// A box thrown at an enemy standing at `at`: in flight it is a trigger on a kinematic body,
// carried to the enemy's chest over 0.3 s.
void EnemyTest::Throw(glm::vec3 at) {
    engine::GameObject& box = Create("Box");
    box.SetLayer(8);
    const glm::vec3 from = at + glm::vec3(0.0f, 1.1f, -2.0f);
    box.transform().SetPosition(from);
    auto& collider = box.AddComponent<engine::SphereCollider>();
    collider.radius = 0.2f;
    collider.isTrigger = true;
    box.AddComponent<engine::Rigidbody>().isKinematic = true;
    box.AddComponent<game::MyObject>();
    // The hit destroys the box while the loop runs; the handle then tests false and ends the loop,
    // where a plain reference would dangle.
    engine::Handle<engine::GameObject> flying = &box;
    for (int frame = 1; frame <= 30 && flying; ++frame) {
        // The box moves 0.1 a frame from 2 units in front: it passes the enemy's own z at frame 20
        // and would end 1 unit behind it at frame 30.
        flying->transform().SetPosition(from + glm::vec3(0.0f, 0.0f, 3.0f * frame / 30.0f));
        engine.Step();
    }
}

TEST_F(EnemyTest, ThrownObjectKillsAnUnarmouredEnemyAndStripsTheOuterLayerOfAnArmouredOne) {
    Build({{"Enemy", {-3, 0, 0}}, {"EnemyArmored", {3, 0, 0}}});
    Start();
    Enemy& plain = *enemies[0];
    Enemy& armoured = *enemies[1];
    Throw(plain.transform().position());
    EXPECT_TRUE(plain.killed);
    EXPECT_EQ(engine.Find("Box"), nullptr) << "the object is used up";

    Throw(armoured.transform().position());
    EXPECT_FALSE(armoured.killed);
    EXPECT_EQ(Part(armoured, "head").armor, nullptr) << "the helmet (outer layer) came off";
    EXPECT_EQ(Part(armoured, "hips").armor, nullptr) << "the chest plate (outer layer) came off";
    EXPECT_NE(armoured.gameObject().Find("GFX/leg L/Guard L"), nullptr) << "the inner layer stays";
    engine::GameObject* helmet = engine.Find("Helmet");
    ASSERT_NE(helmet, nullptr);
    EXPECT_EQ(helmet->parent(), nullptr) << "knocked off as a loose body";
    StepSeconds(5.0f);
    EXPECT_EQ(engine.Find("Helmet"), nullptr) << "it shrinks away in 5 s";

    Throw(armoured.transform().position());
    EXPECT_TRUE(armoured.killed) << "its armour list was used up by the first object";
}

}  // namespace

namespace {

using enemies_test::EnemyFixture;
using game::Enemy;

class EnemyMovementTest : public EnemyFixture {};

TEST_F(EnemyMovementTest, SideMoverWalksSidewaysAndEndsHalfAUnitBeyondItsAttackDistance) {
    Build({{"Enemy", {0, 0, 0}}}, {0.0f, 1.0f, -20.0f});
    Enemy& enemy = *enemies[0];
    enemy.IsSideMovement = true;
    enemy.MaxMovementDistance = 2.0f;
    Start();
    StepSeconds(3.0f);
    const glm::vec3 position = enemy.transform().position();
    // 2.5 is MaxMovementDistance, 2.0, plus 0.5. Build gives enemies no rotation, so their right
    // is +x.
    EXPECT_NEAR(position.x, 2.5f, 0.05f) << "to its right";
    EXPECT_NEAR(position.z, 0.0f, 0.05f) << "not towards the hero";
    EXPECT_TRUE(enemy.anim->GetBool("Punsh")) << "attacking from there";
}

TEST_F(EnemyMovementTest, WalkerToATargetSideStepsThereInsteadOfChasingTheHero) {
    Build({{"Enemy", {0, 0, 0}}}, {0.0f, 1.0f, -20.0f});
    Enemy& enemy = *enemies[0];
    engine::GameObject& point = Create("Point");
    // The point lies about 3.2 units off, to the left and away from the hero, so neither a chase
    // nor standing still could pass.
    point.transform().SetPosition({-3.0f, 0.0f, 1.0f});
    enemy.target = &point;
    Start();
    StepSeconds(0.1f);
    EXPECT_TRUE(enemy.anim->GetBool("Side Walk L"));
    EXPECT_FALSE(enemy.anim->GetBool("Side Walk R"));
    StepSeconds(3.0f);
    EXPECT_LT(glm::distance(enemy.transform().position(), point.transform().position()), 0.25f);
}

TEST_F(EnemyMovementTest, AngleMoverApproachesAPointBesideTheHero) {
    Build({{"Enemy", {0, 0, 0}}}, {0.0f, 1.0f, -12.0f});
    Enemy& enemy = *enemies[0];
    enemy.IsAngleMovement = true;
    enemy.rigthDirection = true;
    enemy.SidePointRang = 3.0f;
    Start();
    StepSeconds(2.0f);
    // Enemy and hero both start at x 0, so a straight chase would keep x near 0; only aiming at
    // the side point moves it past 0.5.
    EXPECT_GT(enemy.transform().position().x, 0.5f) << "heading for the hero's right";
}

// Each case gives just one reason to let go: 8 units is near enough without a web, while 30 is too
// far, so there the web must do it.
struct CrawlerCase {
    std::string name;
    float heroDistance;
    bool webbed;
};

class WallCrawlerTest : public EnemyFixture, public ::testing::WithParamInterface<CrawlerCase> {};

TEST_P(WallCrawlerTest, CrawlerLetsGoOfItsCeilingWhenTheHeroNearsOrAWebHitsIt) {
    const CrawlerCase& crawl = GetParam();
    Build({{"EnemyCrawler", {0, 3, 0}}}, {0.0f, 1.0f, -crawl.heroDistance});
    Enemy& crawler = *enemies[0];
    Start();
    if (crawl.webbed) {
        EXPECT_FALSE(Web(crawler, "head"));
        EXPECT_TRUE(crawler.legWeb->activeSelf()) << "a crawler is marked on its legs";
        EXPECT_FALSE(crawler.headWeb->activeSelf());
        EXPECT_TRUE(crawler.anim->GetBool("Stuck"));
    }
    StepSeconds(0.2f);
    EXPECT_EQ(crawler.gravityDirection, Enemy::gravity::down);
}

INSTANTIATE_TEST_SUITE_P(Crawlers, WallCrawlerTest,
                         ::testing::Values(CrawlerCase{"HeroWithinTenUnits", 8.0f, false},
                                           CrawlerCase{"WebFromAfar", 30.0f, true}),
                         [](const ::testing::TestParamInfo<CrawlerCase>& info) {
                             return info.param.name;
                         });

TEST_F(EnemyMovementTest, CrawlerFarFromTheHeroKeepsToItsCeiling) {
    Build({{"EnemyCrawler", {0, 3, 0}}}, {0.0f, 1.0f, -30.0f});
    Start();
    StepSeconds(0.5f);
    EXPECT_EQ(enemies[0]->gravityDirection, Enemy::gravity::up);
}

TEST_F(EnemyMovementTest, TheLastDeathEffectOfTheHudsListIsNeverHandedOut) {
    // Has to be filled before Build, which turns the names into the HUD's list. With two entries
    // and the last excluded, the first is the sole choice for all three enemies.
    hudDeathEffects = {"ShieldHitEffect", "MuzzleSmoke"};
    Build({{"Enemy", {-3, 0, 0}}, {"Enemy", {0, 0, 0}}, {"Enemy", {3, 0, 0}}});
    for (Enemy* enemy : enemies)
        EXPECT_EQ(enemy->deathEffect.name(), "ShieldHitEffect");
}

}  // namespace

namespace {

using enemies_test::EnemyFixture;
using game::Enemy;

class ScriptActivationRangeTest : public EnemyFixture {};

TEST_F(ScriptActivationRangeTest, FarEnemiesAreSwitchedOffAndAsleepUntilTheHeroComesNear) {
    // The hero starts at z -10, 10 units from the near enemy and 80 from the far one.
    Build({{"Enemy", {0, 0, 0}}, {"Enemy", {0, 0, 70}}}, {0.0f, 1.0f, -10.0f});
    Create("Range").AddComponent<game::ScriptActivationRange>();
    Start();
    StepSeconds(0.3f);
    Enemy& near = *enemies[0];
    Enemy& far = *enemies[1];
    EXPECT_TRUE(near.enabled());
    EXPECT_FALSE(far.enabled());
    // The body has to sleep as well: a disabled script alone would leave physics free to move it,
    // and the position is compared exactly below.
    EXPECT_TRUE(far.rb->IsSleeping());
    EXPECT_FALSE(Part(far, "head").enabled()) << "its parts are switched off too";
    const glm::vec3 before = far.transform().position();
    StepSeconds(1.0f);
    EXPECT_EQ(far.transform().position(), before) << "a switched-off enemy does not run";

    game::Player::Instance->transform().SetPosition({0.0f, 1.0f, 40.0f});
    StepSeconds(0.3f);
    EXPECT_TRUE(far.enabled());
    StepSeconds(1.0f);
    EXPECT_NE(far.transform().position(), before);
}

}  // namespace
