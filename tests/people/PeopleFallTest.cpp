/*
 * Follows civilians that either fall or drift upwards until the hero catches them or they leave
 * over the top. A catch goes through the civilian's GirlPoint, reached by a hook shot, a tie or a
 * direct call; it pays the reward once and, if a wall stands behind, fixes the civilian to a point
 * on it. The tests read the result from the stored coins, the civilian's own state and the logged
 * win events. Time matters throughout: a falling civilian must have fallen for a moment before a
 * catch counts.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "enemies/EnemyFixture.h"
#include "people/GirlPoint.h"
#include "people/PeopleFall.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/Rigidbody.h"
#include "platform/store/KeyValueStore.h"
#include "support/CaseName.h"
#include "webs/HookRope.h"

namespace {

using enemies_test::EnemyFixture;
using game::GirlPoint;
using game::PeopleFall;

// A civilian of the game's own template 1.5 units above the street, a wall 3 units behind it
// along the hero's view (the hero stands 10 units before it, looking along +z).
class PeopleFallTest : public EnemyFixture {
  protected:
    // Starts a level with no enemies, so that the hero and the game manager exist before a
    // civilian is added.
    void SetUp() override {
        Build({});
        Start();
    }
    PeopleFall& AddCivilian(glm::vec3 at = {0.0f, 1.5f, 0.0f}, bool drifting = false) {
        engine::GameObject* made =
            scenes.Instantiate(Template("Civilian"), at, glm::quat(1.0f, 0.0f, 0.0f, 0.0f));
        EXPECT_NE(made, nullptr);
        PeopleFall& civilian = *made->GetComponent<PeopleFall>();
        // Set before the first step, so the civilian's first frame already knows whether it
        // drifts. Without `drifting` it waits for a call to Fall.
        civilian.falling = drifting;
        engine.Step();
        return civilian;
    }
    void AddWall(float z = 3.0f) {
        engine::GameObject& wall = Create("Wall");
        // The box is 1 unit thick, so its centre lies half a unit behind `z` and its near face
        // exactly at `z`: for 3, centre 3.5 and face 3.0, where the wall point is expected.
        wall.transform().SetPosition({0.0f, 5.0f, z + 0.5f});
        wall.AddComponent<engine::BoxCollider>().size = {20.0f, 20.0f, 1.0f};
    }
    static GirlPoint& PointOf(const PeopleFall& civilian) {
        return *civilian.gameObject().GetComponentInChildren<GirlPoint>();
    }
    // The hero's hook rope reaching the civilian's point.
    void Shoot(const PeopleFall& civilian) {
        game::Player::Instance->OnFirstShootReachedDst({}, {}, &PointOf(civilian).gameObject());
    }
    int Coins() { return engine.store().GetInt("Coin", 0); }
    // Counts log lines, so an event sent twice shows up as 2, which a flag could not reveal.
    int Wins() const {
        return static_cast<int>(std::count_if(lines.begin(), lines.end(), [](const auto& line) {
            return line.find("Send win event") != std::string::npos;
        }));
    }
    // Measured from the first ragdoll body, the one the spring pulls. Valid only after a catch has
    // set the wall point.
    float WallDistance(const PeopleFall& civilian) const {
        return glm::distance(civilian.ragdoll.front()->transform().position(),
                             civilian._wallPoint->transform().position());
    }
};

TEST_F(PeopleFallTest, AFallingCivilianCannotBeCaughtForItsFirstFewTenthsOfASecond) {
    AddWall();
    PeopleFall& civilian = AddCivilian();
    civilian.Fall();
    // Together with the 0.1 s below this brackets the delay: still closed at 0.35 s, open by 0.45
    // s.
    StepSeconds(0.35f);
    EXPECT_FALSE(PointOf(civilian).Catchable());
    Shoot(civilian);
    EXPECT_EQ(Coins(), 0) << "the shot misses it";
    // A missed shot must leave this flag unset, or the single payment would be used up and the
    // second shot below would earn nothing.
    EXPECT_FALSE(PointOf(civilian)._oneTime) << "and a later one may still catch it";
    StepSeconds(0.1f);
    EXPECT_TRUE(civilian.getHit);
    Shoot(civilian);
    EXPECT_EQ(Coins(), PeopleFall::kReward);
}

TEST_F(PeopleFallTest, AShotPaysOnceAndWebsTheCivilianToTheWallBehind) {
    AddWall();
    PeopleFall& civilian = AddCivilian();
    civilian.Fall();
    StepSeconds(0.5f);
    Shoot(civilian);
    Shoot(civilian);
    EXPECT_EQ(Coins(), PeopleFall::kReward) << "paid once";
    EXPECT_EQ(game::GameManager::Instance->coinWeHaveSaved, PeopleFall::kReward);
    ASSERT_TRUE(civilian.saved);
    ASSERT_TRUE(civilian._wallPoint);
    EXPECT_NEAR(civilian._wallPoint->transform().position().z, 3.0f, 1e-3f) << "on the wall";
    // The wall web appears as the spring draws the body within 2 units, not before.
    bool webbedFar = false;
    // Ends at the first frame that has a web, so the distance is sampled just as the web appears.
    // After 3 s at 60 frames a second it gives up, and the assertion below reports it.
    for (int frame = 0; frame < 180 && !civilian._wallWeb; ++frame) {
        engine.Step();
        webbedFar = webbedFar || (civilian._wallWeb && WallDistance(civilian) >= 2.0f);
    }
    ASSERT_TRUE(civilian._wallWeb);
    EXPECT_FALSE(webbedFar);
    EXPECT_FALSE(civilian.ragdoll.front()->isKinematic) << "hanging from its spring";
    // Drawn onto its wall point, it rests there.
    civilian.ragdoll.front()->transform().SetPosition(civilian._wallPoint->transform().position());
    // The body has been put on its point by hand, and one frame is enough for the civilian to
    // notice and freeze it.
    engine.Step();
    EXPECT_TRUE(civilian.ragdoll.front()->isKinematic) << "at rest on the wall";
}

// `wall` and `makeWeb` are the inputs; `fixed` is whether the civilian should end up held by a
// wall point.
struct CatchCase {
    std::string name;
    bool wall;
    bool makeWeb;
    bool fixed;
};

class CivilianCatchTest : public PeopleFallTest, public ::testing::WithParamInterface<CatchCase> {};

// A web ball catches without a wall web; with no wall behind, the catch still pays.
TEST_P(CivilianCatchTest, ACatchPaysWhetherOrNotAWallHoldsTheCivilian) {
    const CatchCase& catchCase = GetParam();
    if (catchCase.wall) AddWall();
    PeopleFall& civilian = AddCivilian();
    civilian.Fall();
    StepSeconds(0.5f);
    // Calls the point directly, since a shot through the hero would not let the case choose
    // `makeWeb`.
    PointOf(civilian).Get(catchCase.makeWeb);
    EXPECT_EQ(Coins(), PeopleFall::kReward);
    EXPECT_EQ(civilian.saved, catchCase.fixed);
    EXPECT_EQ(static_cast<bool>(civilian._wallPoint), catchCase.fixed);
    // Leaves time for the spring to draw the body in, so that a missing web means none was made
    // and not that it is still to come.
    StepSeconds(2.0f);
    EXPECT_EQ(static_cast<bool>(civilian._wallWeb), catchCase.wall && catchCase.makeWeb);
}

INSTANTIATE_TEST_SUITE_P(Civilians, CivilianCatchTest,
                         ::testing::Values(CatchCase{"ShotWithAWallBehind", true, true, true},
                                           CatchCase{"WebBallWithAWallBehind", true, false, true},
                                           CatchCase{"ShotWithNoWallBehind", false, true, false}),
                         testing_support::CaseName{});

TEST_F(PeopleFallTest, ADriftingCivilianThatRisesAboveTheTopEndsTheLevelOnce) {
    // Held by handles, not references, because both civilians are destroyed during the test and a
    // handle then reads as false.
    const engine::Handle<PeopleFall> first = &AddCivilian({-1.0f, 6.0f, 0.0f}, true);
    const engine::Handle<PeopleFall> second = &AddCivilian({1.0f, 6.2f, 0.0f}, true);
    EXPECT_TRUE(first->hold) << "it drifts from the start";
    StepSeconds(0.4f);
    // The first still has some way to rise at 0.4 s; by 1.2 s both are gone, yet the level may end
    // only once.
    EXPECT_EQ(Wins(), 0);
    StepSeconds(0.8f);
    EXPECT_FALSE(first);
    EXPECT_FALSE(second) << "both got away";
    EXPECT_EQ(Wins(), 1);
}

TEST_F(PeopleFallTest, ACaughtDriftingCivilianGoesWithItsWallAndEndsNothing) {
    AddWall();
    const engine::Handle<PeopleFall> civilian = &AddCivilian({0.0f, 3.0f, 0.0f}, true);
    StepSeconds(0.5f);
    PointOf(*civilian).Get(true);
    ASSERT_TRUE(civilian->saved);
    EXPECT_EQ(civilian->gameObject().parent()->name(), "Wall");
    // The caught civilian is now a child of the wall, so lifting the wall by 9 units carries it
    // over the top.
    civilian->gameObject().parent()->transform().Translate({0.0f, 9.0f, 0.0f});
    StepSeconds(0.5f);
    EXPECT_FALSE(civilian) << "gone off the top";
    EXPECT_EQ(Wins(), 0) << "a saved civilian is not lost";
}

// A tie's second end on a civilian catches it only once it can be caught.
TEST_F(PeopleFallTest, ATieToAFallingCivilianCatchesItOnceCatchable) {
    AddWall();
    PeopleFall& civilian = AddCivilian();
    engine::GameObject& crate = Create("Crate");
    crate.AddComponent<engine::Rigidbody>();
    engine::GameObject* ropeObject = scenes.Instantiate(Template("HookRope"));
    ASSERT_NE(ropeObject, nullptr);
    game::HookRope& rope = *ropeObject->GetComponent<game::HookRope>();
    civilian.Fall();
    game::Player& hero = *game::Player::Instance;
    // The crate is the tie's first end and the civilian its second. This call comes straight after
    // Fall, within the delay, so it must pay nothing and leave the later, identical call able to
    // catch.
    hero.OnSecondShootReachedDst({}, {}, {}, {}, &crate, &PointOf(civilian).gameObject(), rope);
    EXPECT_EQ(Coins(), 0);
    StepSeconds(0.5f);
    hero.OnSecondShootReachedDst({}, {}, {}, {}, &crate, &PointOf(civilian).gameObject(), rope);
    EXPECT_EQ(Coins(), PeopleFall::kReward);
}

TEST_F(PeopleFallTest, ARopeTouchingACiviliansPointHarmsNobody) {
    PeopleFall& civilian = AddCivilian();
    // Unlike a hostage's point, where Kill loses the level, a falling civilian's point ignores it.
    PointOf(civilian).Kill();
    EXPECT_FALSE(game::GameManager::Instance->lose);
}

}  // namespace
