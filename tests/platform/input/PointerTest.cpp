/*
 * Checks how pointer events given between frames show up as state after the next engine step. The
 * pressed and released edges last for one frame, while held stays set from the press until the
 * release.
 */
#include "support/EngineFixture.h"

namespace {

class PointerTest : public testing_support::EngineFixture {
  protected:
    struct State {
        bool pressed, held, released;
    };
    // Runs a whole frame before reading, so the three flags describe the frame that took in the
    // events given since the last call.
    State StepAndRead() {
        engine.Step();
        const auto& p = engine.pointer();
        return {p.pressedThisFrame(), p.held(), p.releasedThisFrame()};
    }
};

TEST_F(PointerTest, PressHoldReleaseAcrossFrames) {
    engine.pointer().Press({100, 200});
    State s = StepAndRead();
    EXPECT_TRUE(s.pressed && s.held && !s.released);
    EXPECT_EQ(engine.pointer().position(), glm::vec2(100, 200));

    engine.pointer().Move({120, 220});
    s = StepAndRead();
    EXPECT_TRUE(!s.pressed && s.held && !s.released);
    EXPECT_EQ(engine.pointer().position(), glm::vec2(120, 220));

    engine.pointer().Release();
    s = StepAndRead();
    EXPECT_TRUE(!s.pressed && !s.held && s.released);
    s = StepAndRead();
    EXPECT_TRUE(!s.pressed && !s.held && !s.released);
}

TEST_F(PointerTest, ATapInsideOneFrameShowsBothEdgesAndAStrayReleaseNone) {
    engine.pointer().Press({10, 10});
    engine.pointer().Release({12, 10});
    State s = StepAndRead();
    // The press is not lost although held is already false: code that looked at held alone would
    // miss such a tap.
    EXPECT_TRUE(s.pressed && !s.held && s.released);

    engine.pointer().Release({5, 5});  // no press before it
    s = StepAndRead();
    EXPECT_FALSE(s.released);
}

}  // namespace
