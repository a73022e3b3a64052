#include <memory>

#include "support/EngineFixture.h"

namespace {

// A clock whose wait sees input arrive, as a real one does while it sleeps.
class InputDuringWait final : public engine::Clock {
  public:
    explicit InputDuringWait(engine::Pointer*& pointer) : pointer_(pointer) {}
    float NextFrame(int) override {
        if (pointer_) pointer_->Press({10.0f, 20.0f});
        return 1.0f / 60.0f;
    }

  private:
    engine::Pointer*& pointer_;
};

class FixedStepCounter : public engine::Component {
  public:
    int steps = 0;

  protected:
    void OnFixedUpdate() override { ++steps; }
};

engine::EngineConfig WithClock(std::unique_ptr<engine::Clock> clock) {
    engine::EngineConfig config;
    config.clock = std::move(clock);
    return config;
}

struct PointerSlot {
    engine::Pointer* pointer = nullptr;
};

class InputTimingTest : public PointerSlot, public testing_support::EngineFixture {
  protected:
    InputTimingTest()
        : EngineFixture(WithClock(std::make_unique<InputDuringWait>(PointerSlot::pointer))) {}
};

// Input is taken after the frame's wait, so a press made during it is this frame's.
TEST_F(InputTimingTest, InputArrivingWhileTheClockWaitsBelongsToThatFrame) {
    pointer = &engine.pointer();
    engine.Step();
    EXPECT_TRUE(engine.pointer().pressedThisFrame());
}

class LongFrameTest : public testing_support::EngineFixture {
  protected:
    LongFrameTest() : EngineFixture(WithClock(std::make_unique<engine::FixedClock>(2.0f))) {}
};

// A two-second stall advances game time by the maximum delta only: five physics steps of 20 ms
// under a 100 ms cap, not a hundred.
TEST_F(LongFrameTest, TheMaximumDeltaTimeCapsThePhysicsSteps) {
    engine.time().SetFixedDeltaTime(0.02f);
    engine.time().SetMaximumDeltaTime(0.1f);
    auto& counter = Create("counter").AddComponent<FixedStepCounter>();
    engine.Step();  // starts the counter
    for (int frame = 0; frame < 3; ++frame) {
        counter.steps = 0;
        engine.Step();
        EXPECT_EQ(counter.steps, 5) << "frame " << frame;
        EXPECT_FLOAT_EQ(engine.time().deltaTime(), 0.1f);
        EXPECT_FLOAT_EQ(engine.time().unscaledDeltaTime(), 2.0f);
    }
}

}  // namespace
