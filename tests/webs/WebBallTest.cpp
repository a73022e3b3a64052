/*
 * Plays the web ball from the player's side: press on a point of the world, hold while the ball
 * charges, let go, and check what the ball did to the enemies, boss, civilian, wall or button in
 * its way. Stop builds the scene and must come first, because aiming needs the main camera and the
 * ball comes from the player it equips. Extra colliders are added after it and given a frame to
 * enter the physics world before the shot. Charge and ChargeAndRelease then drive the pointer, and
 * the tests step on and inspect the ball through a handle, since some shots destroy it.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "enemies/Boss.h"
#include "enemies/Enemy.h"
#include "enemies/EnemyFixture.h"
#include "enemies/EnemyPart.h"
#include "enemies/Shield.h"
#include "hero/Player.h"
#include "people/PeopleFall.h"
#include "platform/math/Interpolation.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/Rigidbody.h"
#include "platform/physics/SphereCollider.h"
#include "platform/physics/SpringJoint.h"
#include "platform/render/Camera.h"
#include "platform/render/ParticleSystem.h"
#include "platform/store/KeyValueStore.h"
#include "props/ButtonHandler.h"
#include "support/CaseName.h"
#include "ui/ScaleAnimation.h"
#include "webs/WebBall.h"

namespace {

using engine::GameObject;
using game::Enemy;
using game::WebBall;

// Used both for building the level and for the camera itself, so the hand points, given as offsets
// from it, stay in view of the camera.
constexpr glm::vec3 kCamera{0.0f, 1.5f, -10.0f};

// A stop of the game's own enemies with the game's web ball and charging effect in the hero's
// hands, seen through a camera at the hero looking down the street (+z). The player holds the
// pointer on a point of the world for 0.5 s and the charge time, then lets go.
class WebBallTest : public enemies_test::EnemyFixture {
  protected:
    // Build comes first because it creates the player and the game manager used below. The tag
    // lets Camera::Main find the camera. The final frames let the scene settle before a test aims
    // at anything.
    void Stop(const std::vector<std::pair<std::string, glm::vec3>>& members) {
        Build(members, kCamera);
        GameObject& camera = Create("Main Camera");
        camera.SetTag("MainCamera");
        camera.transform().SetPosition(kCamera);
        camera.AddComponent<engine::Camera>();
        player = game::Player::Instance.Get();
        player->webBall = Template("WebBall");
        player->chargeFx = Template("ChargeEffect");
        player->ballLeftPoint = &Point("Ball Left", {-0.3f, -0.2f, 0.6f});
        player->ballRightPoint = &Point("Ball Right", {0.3f, -0.2f, 0.6f});
        player->leftHand = &Point("Left Hand", {-0.2f, -0.3f, 0.5f});
        player->rightHand = &Point("Right Hand", {0.2f, -0.3f, 0.5f});
        // The hero template's masks.
        player->ignore = Mask({0, 8, 15, 16, 18, 21, 23, 26, 27, 28});
        // These layers are a subset of the ones above, so layers such as 16 are in the first mask
        // and not in this one.
        player->ignoreInBonus = Mask({0, 8, 15, 21});
        // The level runs; the group has not started, so the enemies stand still.
        game::GameManager::Instance->start = true;
        StepSeconds(0.2f);
    }
    // The position is relative to the camera, not to the world's origin.
    GameObject& Point(const std::string& name, const glm::vec3& offset) {
        GameObject& point = Create(name);
        point.transform().SetPosition(kCamera + offset);
        return point;
    }
    // Sets one bit per layer: {0, 8} gives 1 + 256 = 257. Layers must stay below 32, since
    // shifting a 32-bit value further is undefined.
    static engine::LayerMask Mask(std::initializer_list<int> layers) {
        engine::LayerMask mask = engine::LayerMask::Nothing();
        for (int layer : layers)
            mask.value |= 1u << layer;
        return mask;
    }
    // The size goes on the collider and the object keeps its scale, so the faces lie half a size
    // from the position: depth 0.4 at z = 1.5 puts the near face at 1.3.
    GameObject& Wall(const std::string& name, const glm::vec3& at, const glm::vec3& size,
                     int layer = 0) {
        GameObject& wall = Create(name);
        wall.transform().SetPosition(at);
        wall.SetLayer(layer);
        wall.AddComponent<engine::BoxCollider>().size = size;
        engine.Step();  // into the physics world
        return wall;
    }
    // Projects through the main camera, so it works only after Stop. The depth is dropped, and a
    // point on the screen therefore stands for a whole line into the world.
    glm::vec2 Screen(const glm::vec3& world) const {
        const glm::vec3 screen = engine::Camera::Main(engine)->WorldToScreenPoint(world);
        return {screen.x, screen.y};
    }
    // Holds on `world` until the ball has charged for `seconds`, and answers the ball.
    WebBall* Charge(const glm::vec3& world, float seconds) {
        // The pointer stays down when this returns, so a test can keep charging by stepping
        // further. The first 0.5 s is the hold before charging begins and is added to the time
        // asked for.
        engine.pointer().Press(Screen(world));
        StepSeconds(0.5f + seconds);
        return engine.FindObjectOfType<WebBall>();
    }
    // ... then lets go there, and runs the release frame.
    engine::Handle<WebBall> ChargeAndRelease(const glm::vec3& world, float seconds = 0.5f) {
        // Held as a handle because the release frame can already destroy the ball; a raw pointer
        // would dangle in the caller.
        engine::Handle<WebBall> ball = Charge(world, seconds);
        engine.pointer().Release(Screen(world));
        engine.Step();
        return ball;
    }
    // The ragdoll's first body counts as the hips, and it must exist.
    static glm::vec3 Hips(const Enemy& enemy) { return enemy.ragDoll[0]->transform().position(); }
    // Returns the first spring joint in ragdoll order, or null when no body has one, which the
    // tests read as not caught.
    static const engine::SpringJoint* Pin(const Enemy& enemy) {
        for (const auto& body : enemy.ragDoll) {
            if (auto* joint = body->GetComponent<engine::SpringJoint>()) return joint;
        }
        return nullptr;
    }

    game::Player* player = nullptr;
};

TEST_F(WebBallTest, WhileChargingTheBallGrowsOnTheHandAndTurnsItsEffectToTheFullChargeColour) {
    Stop({{"Enemy", {0, 0, 0}}});
    // A quarter of the charge: the ball must have started to grow but still be under 0.9 of its
    // full size, the mark the later check uses for a full charge, so the effect keeps its starting
    // colour.
    WebBall* ball = Charge({0, 1, 0}, 0.25f);
    ASSERT_NE(ball, nullptr);
    ASSERT_TRUE(ball->effect) << "the hero hands the ball its charging effect";
    const float early = ball->transform().localScale().x;
    EXPECT_GT(early, 0.2f);
    EXPECT_LT(early, 0.9f * ball->_orirginalScale.x);
    EXPECT_EQ(ball->effect->startColor, ball->startColor);
    // Compared exactly, because the ball is placed on the hand point rather than moved towards it.
    EXPECT_EQ(ball->transform().position(), player->ballLeftPoint->transform().position());

    StepSeconds(0.25f);
    EXPECT_GT(ball->transform().localScale().x, early);
    StepSeconds(1.0f);
    EXPECT_GE(ball->transform().localScale().x, 0.9f * ball->_orirginalScale.x);
    EXPECT_EQ(ball->effect->startColor, ball->fullChargeColor);
    EXPECT_EQ(ball->effect->simulationSpeed, 2.0f);
    EXPECT_FALSE(ball->_shoot);
    EXPECT_TRUE(errors.empty()) << errors.front();
}

TEST_F(WebBallTest, AReleaseWithNothingUnderThePointerLosesTheBallAtOnce) {
    Stop({{"Enemy", {0, 0, 0}}});
    // The point is 30 up and 5 ahead of the camera, about 80 degrees above the horizon, so the
    // line through it misses everything. It is still in front of the camera, which the projection
    // needs.
    const engine::Handle<WebBall> ball = ChargeAndRelease(kCamera + glm::vec3(0, 30, 5));
    EXPECT_FALSE(ball);
    EXPECT_FALSE(enemies[0]->killed);
    EXPECT_TRUE(errors.empty()) << errors.front();
}

TEST_F(WebBallTest, ItCatchesTheEnemiesInFrontOfTheWallItStopsAtAndNotTheOneBehind) {
    // The third enemy stands at z = 4, beyond the wall's far face at 1.7; the other two are in
    // front of its near face at 1.3.
    Stop({{"Enemy", {0, 0, 0}}, {"Enemy", {0.7f, 0, 0.2f}}, {"Enemy", {0.5f, 0, 4}}});
    Enemy& front = *enemies[0];
    Enemy& beside = *enemies[1];
    Enemy& behind = *enemies[2];
    GameObject& wall = Wall("Wall", {0, 2, 1.5f}, {8, 4, 0.4f});
    const engine::Handle<WebBall> ball = ChargeAndRelease(Hips(front));
    ASSERT_TRUE(ball);
    EXPECT_TRUE(ball->_shoot);
    ASSERT_TRUE(ball->_target);
    // The ball's target is a child of whatever the aim hit, so its parent tells what that was.
    EXPECT_EQ(ball->_target->parent(), &front.gameObject()) << "the aim met the enemy's body";
    StepSeconds(1.0f);

    ASSERT_EQ(ball->firstEnemy.size(), 2u);
    EXPECT_EQ(ball->enemies.size(), 2u);
    EXPECT_FALSE(behind.killed);
    EXPECT_EQ(Pin(behind), nullptr);
    for (Enemy* caught : {&front, &beside}) {
        EXPECT_TRUE(caught->killed);
        const engine::SpringJoint* pin = Pin(*caught);
        ASSERT_NE(pin, nullptr);
        EXPECT_EQ(&pin->gameObject(), &caught->ragDoll[0]->gameObject()) << "held by the hips";
        // Comparing against the ball's own anchor in both rounds of the loop proves that the two
        // enemies share it.
        EXPECT_EQ(pin->connectedBody, ball->_connectedBody) << "one anchor for all it catches";
        for (const auto& body : caught->ragDoll)
            EXPECT_FALSE(body->useGravity) << "a body pinned to a wall hangs there";
    }
    const engine::Rigidbody& anchor = *ball->_connectedBody;
    EXPECT_TRUE(anchor.isKinematic);
    // The wall is centred at 1.5 and 0.4 deep, so its near face is at 1.5 - 0.2 = 1.3.
    EXPECT_NEAR(anchor.transform().position().z, 1.3f, 0.01f)
        << "anchored on the wall's face behind the enemies";
    // Being caught and being pulled in are separate: the joint exists after the first second, but
    // the spring needs more time to bring the body to the anchor.
    StepSeconds(2.0f);
    EXPECT_LT(glm::distance(Hips(front), anchor.transform().position()), 0.5f)
        << "the spring has pulled the body onto the wall";
    EXPECT_LT(glm::distance(ball->transform().position(), Hips(*ball->firstEnemy[0])), 0.2f)
        << "the ball stays on the first enemy it caught";
    EXPECT_TRUE(wall.activeSelf());
    EXPECT_TRUE(errors.empty()) << errors.front();
}

// The counterpart of the wall case: the anchor lies on the street, the normal points up, the
// bodies keep their gravity, and the joint sits on the last ragdoll body instead of the first.
TEST_F(WebBallTest, WithNoWallBehindACaughtEnemyIsPinnedToTheGround) {
    Stop({{"Enemy", {0, 0, 0}}});
    Enemy& enemy = *enemies[0];
    const engine::Handle<WebBall> ball = ChargeAndRelease(Hips(enemy));
    ASSERT_TRUE(ball);
    StepSeconds(1.0f);

    EXPECT_TRUE(enemy.killed);
    const engine::SpringJoint* pin = Pin(enemy);
    ASSERT_NE(pin, nullptr);
    EXPECT_EQ(&pin->gameObject(), &enemy.ragDoll.back()->gameObject())
        << "a ragdoll smaller than a full humanoid one is held by its last body";
    EXPECT_EQ(pin->connectedBody, ball->_connectedBody);
    EXPECT_NEAR(pin->connectedBody->transform().position().y, 0.0f, 0.01f) << "on the street";
    // The normal is kept as a rotation that looks along it, so straight up stands for the ground.
    EXPECT_EQ(ball->_hitNormal, engine::LookRotation({0, 1, 0}));
    for (const auto& body : enemy.ragDoll)
        EXPECT_TRUE(body->useGravity) << "a body pinned to the ground falls onto it";
    StepSeconds(3.0f);
    EXPECT_LT(Hips(enemy).y, 0.6f) << "the body lies on the street";
    EXPECT_TRUE(errors.empty()) << errors.front();
}

// The ball reaches an enemy that another shot or its state already settled.
struct NoCatchCase {
    const char* name;
    const char* figure;
    // Changes the enemy after the scene has settled and before the aim. It is a plain function
    // pointer, so the lambdas passed here cannot capture anything.
    void (*prepare)(Enemy&);
    bool ballSurvives;
};

class WebBallNoCatchTest : public WebBallTest, public ::testing::WithParamInterface<NoCatchCase> {};

// The killed flag is not checked, because one of the cases starts with a dead enemy. What the
// cases share is that no joint holds the enemy and that a ball which survives lists nobody.
TEST_P(WebBallNoCatchTest, TheEnemyIsNotCaught) {
    const NoCatchCase& scenario = GetParam();
    Stop({{scenario.figure, {0, 0, 0}}});
    Enemy& enemy = *enemies[0];
    scenario.prepare(enemy);
    const engine::Handle<WebBall> ball = ChargeAndRelease(Hips(enemy));
    StepSeconds(1.0f);

    EXPECT_EQ(static_cast<bool>(ball), scenario.ballSurvives);
    // A ball that was used up can no longer be read, so its list is checked only while the handle
    // is valid.
    if (ball) {
        EXPECT_TRUE(ball->firstEnemy.empty());
    }
    EXPECT_EQ(Pin(enemy), nullptr);
    EXPECT_TRUE(errors.empty()) << errors.front();
}

// The ball outlives the jumping and the dead enemy but is spent on the shield and on the decoy
// maker.
INSTANTIATE_TEST_SUITE_P(
    Enemies, WebBallNoCatchTest,
    ::testing::Values(
        NoCatchCase{"AJumpingEnemyStopsTheScan", "Enemy", [](Enemy& enemy) { enemy.jump = true; },
                    true},
        NoCatchCase{"AShieldTakesTheBall", "EnemyShield",
                    [](Enemy& enemy) {
                        // Being active is what counts: even 20 units below the street the shield
                        // still costs the ball.
                        enemy.shield->SetActive(true);
                        enemy.shield->transform().SetPosition({0, -20, 0});  // out of the aim
                    },
                    false},
        NoCatchCase{"ADecoyMakerTakesTheHitAsADecoyDoes", "Enemy",
                    [](Enemy& enemy) { enemy.clones = 2; }, false},
        NoCatchCase{"ADeadEnemyIsLeftAlone", "Enemy", [](Enemy& enemy) { enemy.KillMe(); }, true}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(WebBallTest, LandingScansOnceThenTheBallStaysOnTheWallAsTheWeb) {
    // The enemy waits at x = 6, outside the wall's span of -2 to 2, until the test moves it.
    Stop({{"Enemy", {6, 0, 0}}});
    GameObject& wall = Wall("Wall", {0, 2, 1.5f}, {4, 4, 0.4f});
    // The point lies on the wall's near face, so the aim meets the wall itself.
    const engine::Handle<WebBall> ball = ChargeAndRelease({0, 1.5f, 1.3f});
    ASSERT_TRUE(ball);
    ASSERT_TRUE(ball->_target);
    EXPECT_EQ(ball->_target->parent(), &wall);
    ASSERT_NE(ball->gameObject().child(2), nullptr) << "the web is on the ball from the launch";
    StepSeconds(1.0f);

    EXPECT_TRUE(ball->_oneTime);
    EXPECT_EQ(ball->gameObject().parent(), ball->_target.Get()) << "stuck where it landed";
    EXPECT_EQ(ball->gameObject().child(1)->GetComponent<game::ScaleAnimation>(), nullptr)
        << "its web keeps the size it has";
    // The shrinking runs past zero, so a spent inner ball has a negative scale.
    EXPECT_LT(ball->ball->transform().localScale().x, 0.0f) << "the inner ball has shrunk away";

    // An enemy arriving at a landed web is not caught: the landing scan was the last.
    Enemy& late = *enemies[0];
    // This is 0.4 in front of the wall's face, right at the landed web, so a ball that still
    // scanned would catch the enemy.
    late.gameObject().transform().SetPosition({0, 0, 0.9f});
    StepSeconds(0.5f);
    EXPECT_FALSE(late.killed);
    EXPECT_TRUE(ball->firstEnemy.empty());
    // Longer than the five seconds after which a ball on miss-only scenery is removed, so a
    // removal timer running here by mistake would show.
    StepSeconds(6.0f);
    EXPECT_TRUE(ball) << "a ball landed on scenery stays";
    EXPECT_TRUE(errors.empty()) << errors.front();
}

TEST_F(WebBallTest, ABallLandingOnMissOnlySceneryIsGoneFiveSecondsLater) {
    Stop({{"Enemy", {6, 0, 0}}});
    Wall("Backdrop", {0, 2, 1.5f}, {4, 4, 0.4f}, 17);
    // Layer 17 is missing from both masks that Stop sets. Adding it to this one alone is what
    // makes the wall count as a miss, and it must happen before the shot.
    player->ignoreInBonus.value |= 1u << 17;
    const engine::Handle<WebBall> ball = ChargeAndRelease({0, 1.5f, 1.3f});
    ASSERT_TRUE(ball);
    // The pair of waits brackets the removal: the ball is there 4.8 s after the release frame and
    // gone at 5.1 s.
    StepSeconds(4.8f);
    EXPECT_TRUE(ball);
    StepSeconds(0.3f);
    EXPECT_FALSE(ball);
    EXPECT_TRUE(errors.empty()) << errors.front();
}

// The boss is put together by hand: the trigger on the child is what the ball meets, and the
// part's boss pointer leads from there to the boss. The regular enemy stands well aside, so it
// cannot be caught instead.
TEST_F(WebBallTest, ABossPartGivesTheBossOneWebBallHitAndEndsTheBallsScans) {
    Stop({{"Enemy", {6, 0, 0}}});
    GameObject& bossObject = Create("Boss");
    game::Boss& boss = bossObject.AddComponent<game::Boss>();
    GameObject& hips = Create("Hips", &bossObject);
    hips.transform().SetPosition({0, 1.2f, 0});
    hips.SetLayer(16);
    hips.AddComponent<engine::SphereCollider>().isTrigger = true;
    hips.AddComponent<game::EnemyPart>().boss = &boss;
    engine.Step();
    Wall("Wall", {0, 2, 1.5f}, {4, 4, 0.4f});

    // The aim point is on the wall behind the boss. The line from the camera at height 1.5 passes
    // z = 0 at about 1.23, close to the hips at 1.2.
    const engine::Handle<WebBall> ball = ChargeAndRelease({0, 1.2f, 1.3f});
    ASSERT_TRUE(ball);
    StepSeconds(1.0f);
    EXPECT_TRUE(ball->_oneTime);
    // The list holds the boss object and not the part that was hit, and holds it once although the
    // ball flew on for many frames.
    EXPECT_EQ(ball->enemies, std::vector<engine::Handle<GameObject>>{&bossObject});
    EXPECT_FALSE(ball->gameObject().child(1)->activeSelf()) << "the web shell is spent on the boss";
    EXPECT_NE(ball->gameObject().parent(), ball->_target.Get())
        << "a boss catch ends the scans before the landing one";
    EXPECT_TRUE(errors.empty()) << errors.front();
}

struct BallCatchCase {
    std::string name;
    bool falling;  // the civilian has started to fall when the ball is let go
    // Coins expected in the store afterwards; a value above zero also means that the civilian must
    // be marked as saved.
    int paid;
};

class WebBallCivilianTest : public WebBallTest,
                            public ::testing::WithParamInterface<BallCatchCase> {};

// A ball catches a civilian only on its way down, without a wall web (the ball is its web).
TEST_P(WebBallCivilianTest, ABallCatchesACivilianOnlyOnItsWayDown) {
    const BallCatchCase& ballCase = GetParam();
    Stop({});
    // The near face is at 1.8, right behind the civilian, so there is a wall to stick a web to and
    // its absence at the end means something.
    Wall("Wall", {0, 2, 2.0f}, {8, 6, 0.4f});
    GameObject* made = scenes.Instantiate(Template("Civilian"), {0.0f, 2.5f, 0.0f},
                                          glm::quat(1.0f, 0.0f, 0.0f, 0.0f));
    ASSERT_NE(made, nullptr);
    game::PeopleFall& civilian = *made->GetComponent<game::PeopleFall>();
    engine.Step();
    // Copied before charging, so the release aims at the place where the civilian stood even when
    // the fall has already begun.
    const glm::vec3 at = civilian.transform().position();
    Charge(at, 0.5f);
    // The fall starts between the charge and the release, so the civilian is on its way down while
    // the ball flies.
    if (ballCase.falling) civilian.Fall();
    engine.pointer().Release(Screen(at));
    StepSeconds(1.0f);
    EXPECT_EQ(engine.store().GetInt("Coin", 0), ballCase.paid);
    EXPECT_EQ(civilian.saved, ballCase.paid > 0);
    // The extra time would let a wall web that is made late still show up.
    StepSeconds(2.0f);
    EXPECT_FALSE(civilian._wallWeb);
}

INSTANTIATE_TEST_SUITE_P(Civilians, WebBallCivilianTest,
                         ::testing::Values(BallCatchCase{"AWaitingCivilianIsLeftAlone", false, 0},
                                           BallCatchCase{"AFallingCivilianIsCaught", true,
                                                         game::PeopleFall::kReward}),
                         testing_support::CaseName{});

// A ball landing on a button presses it.
TEST_F(WebBallTest, ABallOnAButtonPressesIt) {
    Stop({});
    game::GameManager::Instance->world = 8;
    GameObject& base = Create("Button Base");
    base.transform().SetPosition({0.0f, 1.0f, 0.0f});
    GameObject& button = Create("Button", &base);
    button.SetTag("Button");
    button.transform().SetPosition({0.0f, 1.0f, 0.0f});
    button.AddComponent<engine::BoxCollider>().size = {0.6f, 0.6f, 0.2f};
    const game::ButtonHandler& handler = button.AddComponent<game::ButtonHandler>();
    // Gives the button's collider a frame to enter the physics world, without which the aim would
    // pass through it.
    engine.Step();
    // The returned handle is dropped on purpose: the outcome is read from the button, whatever
    // becomes of the ball.
    ChargeAndRelease(button.transform().position());
    StepSeconds(1.0f);
    EXPECT_TRUE(handler.isBtnPressed);
}

}  // namespace
