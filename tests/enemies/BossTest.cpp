/*
 * Plays boss fights and checks damage, dizziness, pinning to a wall, slowing, attacks and the
 * behaviour of several designs. The fixture tests build one boss from a template, begin its group
 * with Start and call its hit methods directly; the world tests open a level and step until the
 * hero has reached the boss. RagdollJoints measures the joint lengths of a ragdoll before it is
 * pinned and then steps the engine to find the largest deviation. Timing matters throughout, as
 * many results appear some frames after the call that causes them.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include <glm/geometric.hpp>

#include "enemies/Boss.h"
#include "enemies/CheckBoss.h"
#include "enemies/Clone.h"
#include "enemies/EnemyFixture.h"
#include "feedback/SoundManager.h"
#include "platform/animation/Animator.h"
#include "platform/physics/CharacterJoint.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Rigidbody.h"
#include "platform/physics/SpringJoint.h"
#include "platform/render/Renderer.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "props/MyObject.h"
#include "remote/ABTestHandler.h"
#include "support/CaseName.h"
#include "support/PlayedWorld.h"
#include "weapons/Bomb.h"
#include "weapons/Gun.h"

namespace {

using enemies_test::EnemyFixture;
using game::Boss;

// The ragdoll's joints with their lengths as built: how far a part strays from the part its joint
// ties it to, at worst, over some fixed steps.
class RagdollJoints {
  public:
    // Takes the present distances as the rest lengths, so it has to be built before the boss is
    // pinned or killed. Empty handles and bodies without a connected joint, such as the root of
    // the chain, are skipped.
    explicit RagdollJoints(const std::vector<engine::Handle<engine::Rigidbody>>& ragdoll) {
        for (const auto& body : ragdoll) {
            const auto* joint = body ? body->GetComponent<engine::CharacterJoint>() : nullptr;
            if (!joint || !joint->connectedBody) continue;
            const engine::Transform& to = joint->connectedBody->transform();
            ties_.push_back({&body->transform(), &to, Length(body->transform(), to)});
        }
    }
    // Without ties WorstStretch would return 0 and a test would pass having measured nothing, so
    // callers check this first.
    bool empty() const { return ties_.empty(); }
    // Steps the engine itself and looks at the ties after each frame, so a brief jerk counts as
    // well as a lasting one. The absolute difference treats a part pressed 0.2 towards its
    // neighbour like one pulled 0.2 away.
    float WorstStretch(engine::Engine& engine, int frames) const {
        float worst = 0.0f;
        for (int frame = 0; frame < frames; ++frame) {
            engine.Step();
            for (const Tie& tie : ties_)
                worst = std::max(worst, std::abs(Length(*tie.part, *tie.to) - tie.rest));
        }
        return worst;
    }

  private:
    // Points at live transforms without owning them: the ragdoll's objects have to outlast the
    // measurement.
    struct Tie {
        const engine::Transform *part, *to;
        float rest;
    };
    static float Length(const engine::Transform& a, const engine::Transform& b) {
        return glm::distance(a.position(), b.position());
    }
    std::vector<Tie> ties_;
};

// One boss of the game's templates alone in its group, 10 units in front of the hero, with a
// boss bar to fill.
class BossFixture : public EnemyFixture {
  protected:
    // The bar is wired up after the group is built, so tests call Start afterwards. Waiting, the
    // boss stands where `at` puts it.
    Boss& BuildBoss(const std::string& design, glm::vec3 at = {0.0f, 0.0f, 0.0f}) {
        Build({{design, at}});
        boss = enemyObjects.front()->GetComponent<Boss>();
        // The HUD keeps the bar hidden until a boss shows it.
        engine::GameObject& panel = Create("Boss Bar");
        panel.SetActive(false);
        boss->slider = &panel;
        boss->healthBar = &Create("Fill", &panel).AddComponent<engine::Image>();
        return *boss;
    }
    // A first shot's web reaching the boss's body part named `part`.
    void Web(const std::string& part) {
        // Goes by the part's own `part` text, not the object's name, and webs the first match
        // alone, so a boss with two legs takes one hit. A wrong name fails the test instead of
        // passing silently.
        for (game::EnemyPart* found :
             boss->gameObject().GetComponentsInChildren<game::EnemyPart>()) {
            if (found->part == part) {
                found->Stuck(true, false, false);
                return;
            }
        }
        ADD_FAILURE() << "no part " << part;
    }
    // The body part on the boss's child object `name`.
    game::EnemyPart& BodyPart(const std::string& name) {
        // Looks up by object name, as in "arm L", where Web takes the kind of part, as in "Arm".
        // It tells left from right, but the object has to exist.
        return *boss->gameObject().Find(name)->GetComponent<game::EnemyPart>();
    }
    // Takes the flag as a pointer to member, so one helper serves any switch of the handler. It
    // has to run before BuildBoss where the flag changes the boss's starting values, such as its
    // health.
    void SwitchOn(bool game::ABTestHandler::*flag) {
        Create("Switches").AddComponent<game::ABTestHandler>().*flag = true;
    }
    // Counts on a hero who starts at 2 and loses 2 with a hit: a value of 2 gives 0 hits, 0 gives
    // 1 and -2 gives 2.
    int HeroHits() const { return (2 - game::Player::Instance->heath) / 2; }
    // A still point on the wall that a pinned boss's hand is sprung to.
    engine::Rigidbody& WallAnchor(const std::string& name, glm::vec3 at) {
        engine::Rigidbody& anchor = Create(name).AddComponent<engine::Rigidbody>();
        // Kinematic, so neither gravity nor the pull of the hand's spring moves it.
        anchor.isKinematic = true;
        anchor.transform().SetPosition(at);
        return anchor;
    }

    Boss* boss = nullptr;
};

// ---- damage ---------------------------------------------------------------------------------

enum class HitKind { Web, WebBall, DroppedObject };
// `part` is a kind of part for a web, an object's name for a dropped object, and unused for a web
// ball. `healthLeft` is what remains of 30.
struct DamageCase {
    std::string name;
    HitKind kind;
    std::string part;
    float healthLeft;
};

class BossDamageTest : public BossFixture, public ::testing::WithParamInterface<DamageCase> {};

// The group has to be started first, or webs would not count. Health changes within the call,
// while the bar is read after some more frames; 27 of 30 fills 0.9 of it.
TEST_P(BossDamageTest, EachHitCostsWhatItsKindAndBodyPartAreWorth) {
    const DamageCase& hit = GetParam();
    BuildBoss("BossWalker");
    Start();
    StepSeconds(0.1f);
    switch (hit.kind) {
        case HitKind::Web:
            Web(hit.part);
            break;
        case HitKind::WebBall:
            boss->GetHit(true);
            break;
        case HitKind::DroppedObject:
            BodyPart(hit.part).GitHitWithBox();
            break;
    }
    EXPECT_FLOAT_EQ(boss->health, hit.healthLeft);
    StepSeconds(0.1f);
    EXPECT_FLOAT_EQ(boss->healthBar->fillAmount, hit.healthLeft / 30.0f);
    EXPECT_TRUE(boss->slider->activeSelf()) << "the bar shows while the boss fights";
    EXPECT_TRUE(errors.empty()) << errors.front();
}

// A web costs 3 on the head, 1 on hips or leg and nothing on an arm. Web balls and dropped objects
// cost 4, and for the dropped object this holds even on an arm.
INSTANTIATE_TEST_SUITE_P(
    Bosses, BossDamageTest,
    ::testing::Values(DamageCase{"HeadWeb", HitKind::Web, "Head", 27.0f},
                      DamageCase{"HipsWeb", HitKind::Web, "Hips", 29.0f},
                      DamageCase{"LegWeb", HitKind::Web, "Leg", 29.0f},
                      DamageCase{"ArmWebOnlyFlinches", HitKind::Web, "Arm", 30.0f},
                      DamageCase{"WebBall", HitKind::WebBall, "", 26.0f},
                      DamageCase{"DroppedObjectOnAnArm", HitKind::DroppedObject, "arm L", 26.0f}),
    testing_support::CaseName{});

// The same boss takes a web and a hit before Start: the web leaves it at 30, the hit brings it to
// 26.
TEST_F(BossFixture, WebsCountOnlyOnceTheGroupHasStartedButHitsAlwaysCount) {
    BuildBoss("BossWalker");
    StepSeconds(1.0f);
    EXPECT_FALSE(boss->slider->activeSelf()) << "the bar waits for the fight";
    Web("Head");
    EXPECT_FLOAT_EQ(boss->health, 30.0f);
    boss->GetHit(false);
    EXPECT_FLOAT_EQ(boss->health, 26.0f);
}

// Ten webs of 3 use up the 30 health exactly. Dying hands the body from the animator to physics:
// the animator goes off, and the ragdoll's bodies stop being kinematic, gain gravity and turn from
// triggers into solid colliders. Leaving the group empties it, since the boss was its one member.
TEST_F(BossFixture, TenHeadWebsKillTheBossIntoAColouredRagdollOutsideItsGroup) {
    BuildBoss("BossWalker");
    Start();
    for (int web = 0; web < 10; ++web) {
        Web("Head");
        StepSeconds(1.3f);  // it shakes the web off before the next one
    }
    EXPECT_FLOAT_EQ(boss->health, 0.0f);
    EXPECT_TRUE(boss->killed);
    EXPECT_EQ(boss->gameObject().parent(), nullptr);
    EXPECT_EQ(groupObject->childCount(), 0);
    EXPECT_FALSE(boss->slider->activeSelf());
    EXPECT_FALSE(boss->_anim->enabled());
    for (const auto& body : boss->ragDoll) {
        ASSERT_TRUE(body);
        EXPECT_FALSE(body->isKinematic);
        EXPECT_TRUE(body->useGravity);
        EXPECT_FALSE(body->GetComponent<engine::Collider>()->isTrigger);
        EXPECT_EQ(body->GetComponent<engine::Renderer>()->material()->color(), boss->deathColor);
    }
    StepSeconds(0.1f);
    EXPECT_FALSE(boss->enabled()) << "a dead boss stops its frame steps";
    EXPECT_EQ(HeroHits(), 0) << "the webs held it off";
}

// ---- dizziness, walls, slowing ----------------------------------------------------------------

TEST_F(BossFixture, TheFourthHitMakesTheBossDizzyThenEverySecondHitAfterIt) {
    // The argument of GetHit alternates, showing that both kinds of hit count alike towards
    // dizziness. Each flag is recorded right after its hit, before the wait lets it wear off, so
    // the list reads hit by hit: 4, 6 and 8 are true.
    BuildBoss("BossWalker");
    Start();
    std::vector<bool> dizzyAfter;
    for (int hit = 1; hit <= 8; ++hit) {
        boss->GetHit(hit % 2 == 0);
        dizzyAfter.push_back(boss->_dizzy);
        EXPECT_EQ(boss->_anim->GetBool("Dizzy"), boss->_dizzy) << "hit " << hit;
        StepSeconds(4.1f);  // dizziness wears off after 4 s
        EXPECT_FALSE(boss->_dizzy) << "hit " << hit;
    }
    EXPECT_EQ(dizzyAfter, (std::vector<bool>{false, false, false, true, false, true, false, true}));
}

// Pinning needs dizziness and a web together. Four hits bring on the dizziness, and the web has to
// follow within its 4 s. The anchors are assigned before the fight so that the hands have
// something to be sprung to.
TEST_F(BossFixture, AWebOnADizzyBossPinsItToTheWallForGood) {
    BuildBoss("BossWalker");
    engine::Rigidbody& right = WallAnchor("Anchor R", {1.5f, 3.0f, 4.0f});
    engine::Rigidbody& left = WallAnchor("Anchor L", {-1.5f, 3.0f, 4.0f});
    boss->rightHandPoint = &right;
    boss->leftHandPoint = &left;
    Start();
    for (int hit = 0; hit < 4; ++hit)
        boss->GetHit(false);
    StepSeconds(1.1f);  // running again, still dizzy
    ASSERT_TRUE(boss->_dizzy);
    Web("Head");
    EXPECT_TRUE(boss->stuckInWall);
    EXPECT_FALSE(boss->_anim->enabled());
    ASSERT_TRUE(boss->_wallPoint);
    // The ragdoll list is used by position: 10 is the right hand, 7 the left, and 0 the body that
    // the wall web follows. Changing its order in a template would tie the wrong parts.
    const auto* rightSpring = boss->ragDoll[10]->GetComponent<engine::SpringJoint>();
    const auto* leftSpring = boss->ragDoll[7]->GetComponent<engine::SpringJoint>();
    ASSERT_NE(rightSpring, nullptr);
    ASSERT_NE(leftSpring, nullptr);
    EXPECT_EQ(rightSpring->connectedBody.Get(), &right);
    EXPECT_EQ(leftSpring->connectedBody.Get(), &left);
    EXPECT_FLOAT_EQ(rightSpring->spring, 170.0f);
    for (const auto& body : boss->ragDoll)
        EXPECT_FALSE(body->isKinematic);
    // The wait serves two checks: the spring gets time to draw the hand to its anchor, and the
    // dizziness runs out while the boss stays pinned.
    StepSeconds(3.0f);
    EXPECT_LT(
        glm::distance(boss->ragDoll[10]->transform().position(), right.transform().position()),
        1.0f)
        << "the right hand hangs at its anchor";
    EXPECT_TRUE(boss->stuckInWall) << "recovering does not free it";
    const engine::Transform& pin = boss->_wallPoint->transform();
    EXPECT_LT(glm::distance(pin.position(), boss->ragDoll[0]->transform().position()), 1e-3f)
        << "the wall web keeps to the boss's body";
    EXPECT_EQ(pin.rotation(), glm::quat(1.0f, 0.0f, 0.0f, 0.0f)) << "without turning with it";
    // Four hits of 4 and one head web of 3 leave 11: the pinning web still costs its normal
    // damage.
    EXPECT_FLOAT_EQ(boss->health, 30.0f - 16.0f - 3.0f) << "damage still counts";
    EXPECT_EQ(HeroHits(), 0);
}

// Pinned to the wall, the ragdoll hangs whole: every part keeps to the part its joint ties it to,
// for every boss design's figure.
class PinnedBossTest : public BossFixture, public ::testing::WithParamInterface<std::string> {};

TEST_P(PinnedBossTest, ThePartsStayWithinTheirJointDistances) {
    // Webbed where it stands, well in front of the wall its hands are pinned to, as in a boss
    // level.
    BuildBoss(GetParam());
    boss->rightHandPoint = &WallAnchor("Anchor R", {1.4f, 2.6f, 12.0f});
    boss->leftHandPoint = &WallAnchor("Anchor L", {-1.4f, 2.6f, 12.0f});
    Start();
    // Built before the pinning web, so the lengths are those of the intact figure.
    const RagdollJoints joints(boss->ragDoll);
    ASSERT_FALSE(joints.empty());
    // Set directly instead of through four hits, which makes the next web pin the boss at once and
    // keeps the test alike for each design.
    boss->_dizzy = true;
    Web("Head");
    ASSERT_TRUE(boss->stuckInWall);
    // 240 frames, or 4 s, cover the first jerk of the springs as well as the hanging afterwards.
    const float worst = joints.WorstStretch(engine, 4 * 60);
    EXPECT_LT(worst, 0.15f) << "a part stretched from its joint by " << worst;
}

// The template's name doubles as the test's name, so a design added here needs a name of letters,
// digits and underscores, as GoogleTest requires.
INSTANTIATE_TEST_SUITE_P(Bosses, PinnedBossTest,
                         ::testing::Values("BossWalker", "BossBrute", "BossGunner", "BossJumper",
                                           "BossFlyer", "BossIllusionist"),
                         [](const auto& info) { return info.param; });

// Six hooks still leave some speed and the seventh takes it to zero or below, which also sets the
// animator's Stop flag. The eighth must leave the value exactly as it was, so speed does not sink
// further once the boss has stopped.
TEST_F(BossFixture, SevenSlowingHooksStopTheBossAndAnEighthChangesNothing) {
    BuildBoss("BossWalker");
    Start();
    for (int hook = 1; hook <= 6; ++hook)
        boss->Slow();
    EXPECT_GT(boss->speed, 0.0f);
    EXPECT_FALSE(boss->_anim->GetBool("Stop"));
    boss->Slow();
    EXPECT_LE(boss->speed, 0.0f);
    EXPECT_TRUE(boss->_anim->GetBool("Stop"));
    const float stopped = boss->speed;
    boss->Slow();
    EXPECT_EQ(boss->speed, stopped);
    const glm::vec3 at = boss->transform().position();
    StepSeconds(3.0f);
    EXPECT_LT(glm::distance(boss->transform().position(), at), 0.01f);
}

// ---- hitting the hero -------------------------------------------------------------------------

TEST_F(BossFixture, TheWalkerReachesTheHeroAndHitsItExactlyTwice) {
    // The hits are sampled along the way: none after 1 s and 3 s, two after 8 s, and still two
    // after 11 s although the attack animation goes on.
    BuildBoss("BossWalker");
    Start();
    StepSeconds(1.0f);
    EXPECT_EQ(HeroHits(), 0);
    StepSeconds(2.0f);
    EXPECT_EQ(HeroHits(), 0) << "it is still walking";
    StepSeconds(5.0f);
    EXPECT_EQ(HeroHits(), 2);
    EXPECT_TRUE(boss->_anim->GetBool("Attack"));
    StepSeconds(3.0f);
    EXPECT_EQ(HeroHits(), 2) << "never more than two";
}

// ---- designs ----------------------------------------------------------------------------------

TEST_F(BossFixture, TheGliderThrowsFromTheLeftHandFirstThenAlternates) {
    BuildBoss("BossGlider");
    Start();
    // The 1.4 s are the lead-in before the glider's own 2 s interval begins, so the first throw
    // falls at about 3.4 s. The checks at 3.3 s and 3.5 s enclose it, and the later steps of 2 s
    // each cross one more throw.
    StepSeconds(1.4f + 1.9f);
    // The flag names the hand that comes next: false means the left one, true the right one.
    EXPECT_FALSE(boss->b_rightOrLeft) << "no throw before 2 s";
    StepSeconds(0.2f);
    EXPECT_TRUE(boss->b_rightOrLeft) << "the left hand threw; the right is next";
    StepSeconds(2.0f);
    EXPECT_FALSE(boss->b_rightOrLeft);
    StepSeconds(2.0f);
    EXPECT_TRUE(boss->b_rightOrLeft);
    // Webs cost the glider more on the body and never stop it.
    Web("Hips");
    EXPECT_FLOAT_EQ(boss->health, 28.0f);
    Web("Head");
    EXPECT_FLOAT_EQ(boss->health, 25.0f);
    EXPECT_TRUE(boss->_anim->GetBool("Get Hit"));
    StepSeconds(1.1f);
    EXPECT_FALSE(boss->_anim->GetBool("Get Hit"));
}

TEST_F(BossFixture, TheGunnerEmptiesItsGunsThenThrowsThemAndWalks) {
    BuildBoss("BossGunner");
    const game::Gun* gun = boss->gameObject().GetComponent<game::Gun>();
    ASSERT_NE(gun, nullptr);
    Start();
    StepSeconds(1.4f + 0.5f);
    EXPECT_EQ(boss->GunHandler.Get(), gun);
    // The count runs down. Three are left after the opening volley, and three more at intervals of
    // 5 s fit into the following 15 s, which brings it to 0.
    EXPECT_EQ(gun->shootCount, 3) << "the first volley at once";
    const glm::vec3 stand = boss->transform().position();
    StepSeconds(15.0f);
    EXPECT_EQ(gun->shootCount, 0) << "a volley every 5 s";
    EXPECT_LT(glm::distance(boss->transform().position(), stand), 0.01f) << "it shoots standing";
    StepSeconds(6.0f);
    // The empty guns are thrown rather than dropped, their handles are cleared and both gunner
    // flags go off. That frees the boss to walk, which the distance from its old stand confirms a
    // second later.
    EXPECT_TRUE(gun->IsGunThrowed);
    EXPECT_FALSE(gun->rightGun);
    EXPECT_FALSE(gun->letGun);
    EXPECT_FALSE(boss->gunner);
    EXPECT_FALSE(boss->gunShoot);
    StepSeconds(1.0f);
    EXPECT_GT(glm::distance(boss->transform().position(), stand), 0.5f) << "unarmed, it walks";
}

// The side-jumper picks crates up with both hands between its hops and throws them; each one
// homes in on the hero, unless the hero's web catches it in flight.
class SideJumperTest : public BossFixture {
  protected:
    void SetUp() override {
        BuildBoss("BossJumper");
        boss->speed = 0.0f;  // it keeps its distance, so that its throws have a long way to fly
        Start();
    }
    // The first object to leave the boss's hands, after stepping until one does.
    game::MyObject* NextThrown(float seconds) {
        // An object without a parent has left the hand, while the boss's handle still refers to
        // it; that overlap is how a throw is noticed. The scan runs after each frame, so the crate
        // is returned right at the start of its flight, or null if time runs out.
        for (int frame = 0; frame < seconds * 60; ++frame) {
            engine.Step();
            for (const auto* held : {&boss->pickedObj_1, &boss->pickedObj_2}) {
                if (*held && (*held)->gameObject().parent() == nullptr) return held->Get();
            }
        }
        return nullptr;
    }
};

// Homing shows in two halves: after 2 s the crate is nearer to the hero without having struck, and
// 2 s later it has.
TEST_F(SideJumperTest, AThrownCrateHomesInOnTheHeroAndHitsIt) {
    game::MyObject* crate = NextThrown(25.0f);
    ASSERT_NE(crate, nullptr) << "it picked a crate up and threw it";
    EXPECT_EQ(boss->holdingHands, 2) << "it picked with both hands first";
    const glm::vec3 hero = game::Player::Instance->transform().position();
    const float start = glm::distance(crate->transform().position(), hero);
    StepSeconds(2.0f);
    EXPECT_LT(glm::distance(crate->transform().position(), hero), start);
    EXPECT_EQ(HeroHits(), 0);
    StepSeconds(2.0f);
    EXPECT_GE(HeroHits(), 1);
    EXPECT_TRUE(errors.empty()) << errors.front();
}

TEST_F(SideJumperTest, ACrateCaughtInFlightNeverHitsTheHero) {
    game::MyObject* crate = NextThrown(25.0f);
    ASSERT_NE(crate, nullptr);
    // Catching makes the boss let go of its handle to the crate, whichever hand held it, so the
    // crate no longer belongs to a throw that can strike.
    crate->Ready();  // the hero's web reached it
    EXPECT_NE(boss->pickedObj_1.Get(), crate);
    EXPECT_NE(boss->pickedObj_2.Get(), crate);
    StepSeconds(3.0f);  // past the moment it would have struck
    EXPECT_EQ(HeroHits(), 0);
}

// The push-back brute under the redesign switch: one health, stopped by its stop line and then
// killed by a charged web ball.
TEST_F(BossFixture, ThePushBackBruteIsStoppedByItsLineAndKilledByAChargedBall) {
    // The switch comes before the boss is built, because its health of 1 is read straight after
    // the build.
    SwitchOn(&game::ABTestHandler::isBossRedesignVariantEnabled);
    BuildBoss("BossBrute");
    EXPECT_FLOAT_EQ(boss->health, 1.0f);
    engine::GameObject& hint = Create("Finish Text");
    hint.SetActive(false);
    engine::Text& first = Create("Line 1", &hint).AddComponent<engine::Text>();
    engine::Text& second = Create("Line 2", &hint).AddComponent<engine::Text>();
    engine::GameObject& line = Create("Stop Line");
    game::CheckBoss& check = line.AddComponent<game::CheckBoss>();
    // The line and the boss share one hint object: reaching the line shows it and the boss's death
    // hides it again.
    check.bossFinishText = boss->bossFinishText = &hint;
    Start();
    StepSeconds(2.0f);

    boss->Slow();
    EXPECT_FLOAT_EQ(boss->speed, 2.5f) << "hooks do not slow it";
    const glm::vec3 hero = game::Player::Instance->transform().position();
    const float before = glm::distance(boss->transform().position(), hero);
    // A head web would normally cost 3, more than this boss has. Here it pushes the boss back
    // instead, and the health is still 1 when it is checked after the next ball.
    Web("Head");
    EXPECT_TRUE(boss->_stuck);
    StepSeconds(1.0f);
    EXPECT_GT(glm::distance(boss->transform().position(), hero), before + 1.0f) << "pushed back";
    boss->GetHit(true);
    EXPECT_FLOAT_EQ(boss->health, 1.0f) << "a ball before the line only stuns it";

    // Calls the trigger handler directly with the body's collider, so the outcome does not depend
    // on how far the web pushed the boss.
    check.OnTriggerEnter(*boss->ragDoll[0]->GetComponent<engine::Collider>());
    EXPECT_EQ(boss->speed, 0.0f);
    EXPECT_TRUE(boss->_anim->GetBool("Stop"));
    EXPECT_TRUE(hint.activeSelf());
    EXPECT_EQ(first.text, "用网球干掉他!");
    EXPECT_EQ(second.text, "TAP AND HOLD");
    EXPECT_TRUE(boss->gameObject().child(3)->activeSelf()) << "the target marker shows";
    check.OnTriggerEnter(*boss->ragDoll[0]->GetComponent<engine::Collider>());
    EXPECT_TRUE(check.flag);

    StepSeconds(1.1f);
    // The same call that merely stunned the boss before now kills it. Having reached the line
    // makes the difference, not the strength of the ball.
    boss->GetHit(true);
    StepSeconds(0.1f);
    EXPECT_TRUE(boss->killed);
    EXPECT_FALSE(boss->slider->activeSelf()) << "a one-hit boss shows no bar";
    EXPECT_FALSE(hint.activeSelf());
    EXPECT_FALSE(boss->gameObject().child(3)->activeSelf());
    EXPECT_TRUE(errors.empty()) << errors.front();
}

// ---- in the worlds ------------------------------------------------------------------------------

class BossWorldTest : public testing_support::PlayedWorldFixture {
  protected:
    // Opens the boss level and hands over the boss once the fight is on. Tests that web it need
    // that, since webs do not count before the start.
    Boss& Fight(const std::string& scene, int world) {
        Open(scene, {"Level=4", "World=" + std::to_string(world)});
        Boss* boss = engine.FindObjectOfType<Boss>();
        EXPECT_NE(boss, nullptr);
        // Polls frame by frame for up to 1200 frames, about 20 s, and stops as soon as the boss
        // starts running, so a test begins at the same point of the fight however long the hero's
        // way is.
        for (int frame = 0; frame < 20 * 60 && !boss->_startRuning; ++frame)
            engine.Step();
        EXPECT_TRUE(boss->_startRuning) << "the hero reached the boss";
        return *boss;
    }
};

// With 3 health left, one head web is fatal. The win does not follow within the call: the manager
// notices the death some frames later, and the hero's own `win` comes about two seconds after
// that.
TEST_F(BossWorldTest, ABossDeathWinsTheLevelOnTheNextCheck) {
    Boss& boss = Fight("World1V1", 1);
    const game::GameManager& manager = *game::GameManager::Instance;
    boss.health = 3.0f;
    boss.Stuck("Head");
    EXPECT_FALSE(manager.win);
    StepSeconds(0.02f);
    EXPECT_TRUE(boss.killed);
    StepSeconds(0.2f);
    EXPECT_TRUE(manager.win);
    StepSeconds(2.1f);
    EXPECT_TRUE(game::Player::Instance->win) << "the hero heads for the helicopter";
}

// In world 1's boss level, against its own wall anchors.
TEST_F(BossWorldTest, APinnedBossHangsWholeFromTheLevelsWall) {
    Boss& boss = Fight("World1V1", 1);
    StepSeconds(1.0f);
    // Measured after a second of fighting but before the pinning, so the reference is the figure
    // as it moves in the level.
    const RagdollJoints joints(boss.ragDoll);
    boss._dizzy = true;
    boss.Stuck("Head");
    ASSERT_TRUE(boss.stuckInWall);
    const float worst = joints.WorstStretch(engine, 4 * 60);
    EXPECT_LT(worst, 0.15f) << "a part stretched from its joint by " << worst;
}

// Reviving counts as having beaten the boss: it is dead as soon as Revive returns, while the
// level's win has to wait until the rest of the group has fallen.
TEST_F(BossWorldTest, ARevivedHeroFindsTheBossDeadAndTheFightWon) {
    Boss& boss = Fight("World2V1", 2);
    game::Player& player = *game::Player::Instance;
    player.KillMe();
    ASSERT_TRUE(player.die);
    player.Revive();
    EXPECT_TRUE(boss.killed);
    StepSeconds(1.0f);  // its gang falls with the group's kill order
    EXPECT_TRUE(game::GameManager::Instance->win);
}

TEST_F(BossWorldTest, WorldTwosPushBackBruteIsWebbedBackOntoItsStopLine) {
    // The redesign is switched on through the remote values given at opening, so the flag is in
    // place when the level builds its boss.
    Open("World2V1", {"Level=4", "World=2"}, {"BossRedesign=1"});
    Boss* brute = engine.FindObjectOfType<Boss>();
    ASSERT_NE(brute, nullptr);
    for (int frame = 0; frame < 20 * 60 && !brute->_startRuning; ++frame)
        engine.Step();
    ASSERT_TRUE(brute->Redesigned());
    const game::CheckBoss* line = brute->bossCheckG0->GetComponent<game::CheckBoss>();
    ASSERT_NE(line, nullptr);
    // Here the web's push has to carry the boss into the line by itself, and the trigger fires
    // through physics. Webbing stops once the line has noticed; six webs at one a second are the
    // limit.
    for (int web = 0; web < 6 && !line->flag; ++web) {
        brute->Stuck("Head");
        StepSeconds(1.0f);
    }
    EXPECT_TRUE(line->flag) << "pushed back into its stop line";
    EXPECT_EQ(brute->speed, 0.0f);
    EXPECT_FALSE(brute->killed);
    ASSERT_TRUE(line->bossFinishText);
    EXPECT_TRUE(line->bossFinishText->activeInHierarchy()) << "the hint to finish it shows";
    EXPECT_EQ(line->bossFinishText->child(0)->GetComponent<engine::Text>()->text, "用网球干掉他!");
}

TEST_F(BossWorldTest, TheBossShoutsAtEveryWebAndHook) {
    Boss& boss = Fight("World1V1", 1);
    const game::SoundManager& sound = *game::SoundManager::Instance;
    // Compares the last clip played with the whole list, so any of the shouts will do, and a
    // source that has played nothing yet counts as silent.
    const auto shouted = [&] {
        const auto& last = sound.MainAudioSource_->lastPlayedClip();
        return last && std::find(sound.BossShout.begin(), sound.BossShout.end(), last) !=
                           sound.BossShout.end();
    };
    boss.Stuck("Head");
    EXPECT_TRUE(shouted()) << "at a web";
    StepSeconds(1.5f);
    boss.Slow();
    EXPECT_TRUE(shouted()) << "at a hook";
    StepSeconds(1.5f);
    boss.GetHit(false);
    EXPECT_TRUE(shouted()) << "at a hit";
}

// Decoys are shot as the hero's shots do it: switched off, with their puff of smoke.
TEST_F(BossWorldTest, TheIllusionistShowsItselfWhereItsLastDecoyStoodOnceEveryRingIsShot) {
    Boss& boss = Fight("World6V1", 6);
    ASSERT_TRUE(boss.clones);
    // Returns the decoys that are switched on in the order of the parent's children. The pointers
    // stay valid after a decoy is shot, because shooting switches it off without destroying it.
    const auto activeDecoys = [&] {
        std::vector<engine::GameObject*> active;
        for (const auto& decoy : boss.clones->children())
            if (decoy->activeSelf()) active.push_back(decoy.get());
        return active;
    };
    // Layer 18 marks a decoy that can be shot, so the check fails if the ring has not opened yet.
    // The decoy is switched off before its smoke is called, the order the hero's shots use.
    const auto shoot = [](engine::GameObject& decoy) {
        ASSERT_EQ(decoy.layer(), 18) << "shootable";
        decoy.SetActive(false);
        decoy.GetComponent<game::Clone>()->Smoke();
    };
    // Three waves of six decoys. In the first two, five are shot and one is left, and the boss has
    // to survive; in the third all six are shot, which kills it.
    for (int wave = 1; wave <= 3; ++wave) {
        for (int frame = 0; frame < 6 * 60 && activeDecoys().size() < 6; ++frame)
            engine.Step();
        ASSERT_EQ(activeDecoys().size(), 6u) << "wave " << wave;
        EXPECT_FALSE(boss.mesh->enabled()) << "the boss hides among its decoys";
        // Each wave comes with a bomb; the hero webs it out of the air.
        const std::vector<game::Bomb*> bombs = engine.FindObjectsOfType<game::Bomb>();
        ASSERT_EQ(bombs.size(), 1u) << "wave " << wave;
        EXPECT_EQ(bombs.front()->r_myBoss.Get(), &boss);
        bombs.front()->Explosion(false, nullptr);
        StepSeconds(1.0f);  // the ring opens
        // Taken once the ring is open and kept for the whole wave, so `back()` is the decoy left
        // over in waves 1 and 2 and the last one shot in wave 3.
        const std::vector<engine::GameObject*> decoys = activeDecoys();
        const int left = wave < 3 ? 1 : 0;
        for (int shot = 0; shot < 6 - left; ++shot)
            shoot(*decoys[shot]);
        if (wave == 3) {
            // Read before any further frame runs, so it is the place where the last decoy was shot
            // and where the boss has to appear, within half a unit.
            const glm::vec3 last = decoys.back()->transform().position();
            StepSeconds(0.05f);
            EXPECT_TRUE(boss.killed);
            EXPECT_LT(glm::distance(boss.transform().position(), last), 0.5f);
            EXPECT_TRUE(boss.mesh->enabled());
        } else {
            StepSeconds(0.05f);
            EXPECT_FALSE(boss.killed) << "wave " << wave;
            // Layer 6 keeps the surviving decoy from being shot between two waves.
            EXPECT_EQ(decoys.back()->layer(), 6) << "the last one returns unshootable";
        }
    }
    StepSeconds(0.2f);
    EXPECT_TRUE(game::GameManager::Instance->win);
    EXPECT_NE(engine.Find("EnemyDeathEffect"), nullptr) << "the decoys' smoke";
}

}  // namespace
