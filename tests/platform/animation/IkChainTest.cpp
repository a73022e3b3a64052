#include "platform/animation/IkChain.h"
#include "support/EngineFixture.h"
#include "support/GlmExpect.h"

namespace {

constexpr float kTolerance = 2e-3f;

void ExpectNear(const glm::vec3& actual, const glm::vec3& expected, float tolerance = kTolerance) {
    testing_support::ExpectNear(actual, expected, tolerance);
}

// A two-bone arm standing up from the origin: shoulder, elbow one unit up, hand two units up.
class IkChainTest : public testing_support::EngineFixture {
  protected:
    IkChainTest() {
        base.transform().SetPosition({0, 0, 0});
        elbow.transform().SetLocalPosition({0, 1, 0});
        hand.transform().SetLocalPosition({0, 1, 0});
        chain.target = &goal;
    }

    engine::GameObject& base = Create("Shoulder");
    engine::GameObject& elbow = Create("Elbow", &base);
    engine::GameObject& hand = Create("Hand", &elbow);
    engine::GameObject& goal = Create("Goal");
    engine::GameObject& poleMark = Create("Pole");
    engine::IkChain& chain = hand.AddComponent<engine::IkChain>();
};

TEST_F(IkChainTest, TheTipReachesATargetWithTheElbowBentTowardsThePole) {
    // Both (0, 1, 0) and (1, 0, 0) lie one unit from the shoulder and from (1, 1, 0); the pole
    // picks the side.
    struct Case {
        glm::vec3 pole, elbow;
    };
    goal.transform().SetPosition({1, 1, 0});
    chain.pole = &poleMark;
    for (const Case& c : {Case{{-1, 3, 0}, {0, 1, 0}}, Case{{3, -1, 0}, {1, 0, 0}}}) {
        poleMark.transform().SetPosition(c.pole);
        engine.Run(2);
        ExpectNear(hand.transform().position(), {1, 1, 0});
        ExpectNear(elbow.transform().position(), c.elbow);
        // The bones turned with their joints: the shoulder's up axis points at the elbow.
        ExpectNear(base.transform().rotation() * glm::vec3(0, 1, 0), c.elbow);
        EXPECT_NEAR(glm::distance(elbow.transform().position(), hand.transform().position()), 1.0f,
                    1e-3f);
    }
}

TEST_F(IkChainTest, AnUnreachableTargetStretchesTheChainStraightAtIt) {
    goal.transform().SetPosition({5, 0, 0});
    engine.Run(2);
    ExpectNear(elbow.transform().position(), {1, 0, 0});
    ExpectNear(hand.transform().position(), {2, 0, 0});
}

// A target on a joint of the straight arm makes joints coincide while solving: the arm must
// still bend to reach it, keeping its bone lengths, and never turn into NaNs.
TEST_F(IkChainTest, ATargetOnAJointOfTheStraightArmIsReached) {
    goal.transform().SetPosition({0, 1, 0});
    engine.Run(2);
    ExpectNear(hand.transform().position(), {0, 1, 0}, 1e-2f);
    EXPECT_NEAR(glm::length(elbow.transform().position()), 1.0f, 1e-3f);
    EXPECT_NEAR(glm::distance(elbow.transform().position(), hand.transform().position()), 1.0f,
                1e-3f);
}

TEST_F(IkChainTest, AMissingTargetOrBoneLeavesTheChainAlone) {
    chain.target = nullptr;
    engine.Run(2);
    ExpectNear(hand.transform().position(), {0, 2, 0});

    chain.target = &goal;
    goal.transform().SetPosition({1, 1, 0});
    engine.Destroy(goal);  // carried out at the end of the frame
    engine.Run(1);
    base.transform().SetRotation(glm::quat(1, 0, 0, 0));
    elbow.transform().SetLocalRotation(glm::quat(1, 0, 0, 0));
    elbow.transform().SetLocalPosition({0, 1, 0});
    engine.Run(2);
    ExpectNear(hand.transform().position(), {0, 2, 0});
    EXPECT_TRUE(errors.empty());
}

TEST_F(IkChainTest, AChainLongerThanItsAncestorsIsReported) {
    engine::IkChain& tooLong = Create("Loose").AddComponent<engine::IkChain>();
    tooLong.chainLength = 3;
    tooLong.target = &goal;
    engine.Run(2);
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_NE(errors[0].find("IkChain"), std::string::npos);
}

// A chain length read from a file may be negative: reported, and the chain is left alone.
TEST_F(IkChainTest, ANegativeChainLengthIsReported) {
    chain.chainLength = -1;
    goal.transform().SetPosition({1, 1, 0});
    engine.Run(2);
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_NE(errors[0].find("IkChain"), std::string::npos);
    ExpectNear(hand.transform().position(), {0, 2, 0});
}

}  // namespace
