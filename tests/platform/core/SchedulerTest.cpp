/*
 * Drives delayed calls, coroutines and timed destruction through a real engine, one fixed frame at
 * a time. The Timer component records what reached it in plain fields, which the tests read
 * between frames. The expected counts rest on a frame of 1/60 s, so 6 frames make 0.1 s and 60
 * make one second.
 */
#include <memory>
#include <string>
#include <vector>

#include "platform/core/ComponentRegistry.h"
#include "support/EngineFixture.h"

namespace {

using engine::Engine;
using engine::Handle;

class Timer : public engine::Component {
  public:
    // Stores the scaled game time of the call, so a test can check when it came as well as how
    // often.
    void Ring() { rings.push_back(engine().time().time()); }

    // Counts once before each wait and once after the last, so a finished run leaves frames + 1
    // steps: CountFrames(3) shows 1 right after the start and 4 three frames later.
    engine::Routine CountFrames(int frames) {
        for (int i = 0; i < frames; ++i) {
            ++routineSteps;
            co_await engine::NextFrame{};
        }
        ++routineSteps;
    }
    engine::Routine WaitScaled(float seconds) {
        co_await engine::WaitSeconds{seconds};
        scaledDone = true;
    }
    engine::Routine WaitUnscaled(float seconds) {
        co_await engine::WaitRealtime{seconds};
        unscaledDone = true;
    }
    // The pointer is taken by value, so the suspended coroutine holds its own share of the flag.
    engine::Routine WaitFor(std::shared_ptr<bool> flag) {
        while (!*flag)
            co_await engine::NextFrame{};
        conditionDone = true;
    }

    std::vector<double> rings;
    int routineSteps = 0;
    bool scaledDone = false, unscaledDone = false, conditionDone = false;
};

class SchedulerTest : public testing_support::EngineFixture {
  protected:
    SchedulerTest() {
        // Binds the name "Ring" to the method, which the tests' calls by name rely on. This body
        // runs after the member initialiser of timer, so the component already exists here.
        engine::ComponentRegistry::Global().Register<Timer>("Timer").Operation("Ring",
                                                                               &Timer::Ring);
    }
    Timer& timer = Create("timer").AddComponent<Timer>();
};

TEST_F(SchedulerTest, DelayedCallRunsOnceWhenDueAndCanBeCancelledByName) {
    timer.Invoke("Ring", 0.1f);
    EXPECT_TRUE(timer.IsInvoking("Ring"));
    engine.Run(5);  // 0.083 s
    EXPECT_TRUE(timer.rings.empty());
    // Frame 7 stands at about 0.117 s, so the call is due by then even if rounding puts frame 6
    // just short of 0.1 s.
    engine.Run(2);
    ASSERT_EQ(timer.rings.size(), 1u);
    EXPECT_GE(timer.rings[0], 0.1);
    EXPECT_FALSE(timer.IsInvoking("Ring"));

    timer.Invoke("Ring", 0.05f);
    timer.CancelInvoke("Ring");
    EXPECT_FALSE(timer.IsInvoking());
    engine.Run(10);
    EXPECT_EQ(timer.rings.size(), 1u);
}

TEST_F(SchedulerTest, RepeatingCallKeepsItsRateUntilCancelled) {
    timer.InvokeRepeating("Ring", 0.0f, 0.15f);
    engine.Run(60);                     // one second
    EXPECT_EQ(timer.rings.size(), 7u);  // at 0, 0.15, ... 0.9
    timer.CancelInvoke();
    engine.Run(60);
    EXPECT_EQ(timer.rings.size(), 7u);
}

TEST_F(SchedulerTest, UnknownOperationIsLoggedNotCalled) {
    timer.Invoke("Missing", 0.0f);
    engine.Step();
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_NE(errors[0].find("no operation \"Missing\""), std::string::npos);
}

TEST_F(SchedulerTest, RoutinesWaitFramesTimeAndConditions) {
    auto flag = std::make_shared<bool>(false);
    timer.StartRoutine(timer.CountFrames(3));
    timer.StartRoutine(timer.WaitScaled(0.5f));
    timer.StartRoutine(timer.WaitFor(flag));
    EXPECT_EQ(timer.routineSteps, 1) << "a routine runs at once up to its first wait";
    engine.Run(3);
    EXPECT_EQ(timer.routineSteps, 4);
    // The counting routine has finished and left the count; the scaled wait and the condition wait
    // remain.
    EXPECT_EQ(engine.scheduler().runningRoutines(), 2u);
    engine.Run(27);  // 0.5 s
    EXPECT_TRUE(timer.scaledDone);
    EXPECT_FALSE(timer.conditionDone);
    *flag = true;
    // The routine looks at the flag only when it resumes, so the change needs one more step to
    // show.
    engine.Step();
    EXPECT_TRUE(timer.conditionDone);
    EXPECT_EQ(engine.scheduler().runningRoutines(), 0u);
}

TEST_F(SchedulerTest, TimeScaleZeroStopsScaledWaitsButNotUnscaledOnes) {
    engine.time().SetTimeScale(0.0f);
    timer.Invoke("Ring", 0.1f);
    timer.StartRoutine(timer.WaitScaled(0.1f));
    timer.StartRoutine(timer.WaitUnscaled(0.1f));
    engine.Run(30);
    EXPECT_TRUE(timer.rings.empty());
    EXPECT_FALSE(timer.scaledDone);
    EXPECT_TRUE(timer.unscaledDone);
    EXPECT_EQ(engine.time().time(), 0.0);
    EXPECT_NEAR(engine.time().unscaledTime(), 0.5, 1e-6);
    engine.time().SetTimeScale(1.0f);
    // The frozen frames used up none of the scaled delays, so both still need their full 0.1 s,
    // which seven frames cover.
    engine.Run(7);
    EXPECT_EQ(timer.rings.size(), 1u);
    EXPECT_TRUE(timer.scaledDone);
}

TEST_F(SchedulerTest, CallsAndRoutinesDieWithTheirComponent) {
    Handle<Timer> handle = &timer;
    timer.Invoke("Ring", 0.1f);
    timer.StartRoutine(timer.CountFrames(100));
    engine.Destroy(timer.gameObject());
    engine.Step();
    EXPECT_FALSE(handle);
    EXPECT_EQ(engine.scheduler().pendingInvokes(), 0u);
    EXPECT_EQ(engine.scheduler().runningRoutines(), 0u);
    engine.Run(10);  // nothing left to call into a destroyed component
}

TEST_F(SchedulerTest, DeactivatingTheObjectStopsRoutinesButDisablingTheComponentDoesNot) {
    timer.StartRoutine(timer.CountFrames(100));
    timer.SetEnabled(false);
    engine.Run(2);
    // One step at the start and one for each of the two frames, so disabling the component left
    // the routine running.
    EXPECT_EQ(timer.routineSteps, 3);
    timer.gameObject().SetActive(false);
    EXPECT_EQ(engine.scheduler().runningRoutines(), 0u);
}

TEST_F(SchedulerTest, TimedDestructionOutlivesWhoAskedAndSkipsWhatIsAlreadyGone) {
    Handle<engine::GameObject> debris = &Create("debris");
    Handle<engine::GameObject> early = &Create("early");
    engine.Destroy(*debris, 0.1f);
    engine.Destroy(*early, 0.1f);
    engine.Destroy(timer.gameObject());  // the asker goes first
    engine.Destroy(*early);
    // The request for debris must survive the loss of the timer's object, and the one still
    // pending for early must find its target gone and do nothing.
    engine.Run(5);  // 0.083 s
    EXPECT_TRUE(debris);
    EXPECT_FALSE(early);
    engine.Run(2);
    EXPECT_FALSE(debris);
}

}  // namespace
