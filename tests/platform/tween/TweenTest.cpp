/*
 * Checks tweens by running an engine for a counted number of frames and comparing what setters and
 * callbacks left in local variables. The expectations rest on a frame of 1/60 s, so a one-second
 * tween takes 60 frames and a 0.25 s one takes 15. A tween belongs to an owner component and is
 * advanced by the TweenSystem that the first fixture adds; the last fixture goes without it.
 * Callbacks capture test locals by reference, so frames must run while those are in scope.
 */
#include <utility>
#include <vector>

#include "platform/tween/Tween.h"
#include "support/EngineFixture.h"

namespace {

using engine::Ease;
using engine::TweenHandle;

class Owner : public engine::Component {};

class TweenTest : public testing_support::EngineFixture {
  protected:
    TweenTest() { engine.AddSystem<engine::TweenSystem>(engine); }

    // Members are initialised in declaration order, before the constructor body: the object must
    // precede the owner added to it, and both exist when the system is added.
    engine::GameObject& object = Create("tweened");
    Owner& owner = object.AddComponent<Owner>();
};

TEST_F(TweenTest, NumberTweenStepsOverItsDurationAndCompletesOnce) {
    float value = -1.0f;
    int steps = 0, completions = 0;
    TweenHandle tween = engine::TweenValue(owner, 0.0f, 10.0f, 1.0f, [&](float v) { value = v; })
                            .SetEase(Ease::Linear)
                            .OnStep([&] { ++steps; })
                            .OnComplete([&] { ++completions; });
    engine.Run(30);
    EXPECT_NEAR(value, 5.0f, 1e-3f);
    EXPECT_EQ(steps, 30);
    EXPECT_TRUE(tween.IsActive());

    // 59 frames are one short of the duration; the next 30 go well past it, so a repeated
    // completion would show too.
    engine.Run(29);
    EXPECT_EQ(completions, 0);
    engine.Run(30);
    EXPECT_EQ(completions, 1);
    EXPECT_FLOAT_EQ(value, 10.0f);
    EXPECT_FALSE(tween.IsActive());
    // One step more than 60 is allowed, since 60 added frame times can round to just under a
    // second.
    EXPECT_LE(steps, 61);
}

TEST_F(TweenTest, OutBackOvershootsItsTargetBeforeSettlingOnIt) {
    std::vector<float> values;
    engine::TweenValue(owner, 0.0f, 1.0f, 1.0f, [&](float v) {
        values.push_back(v);
    }).SetEase(Ease::OutBack);
    engine.Run(70);
    // Ends the test if values are too few, because index 29 is read next: the 30th frame, p =
    // 30/60.
    ASSERT_GE(values.size(), 60u);
    // Half-way: (p - 1)^2 ((s + 1)(p - 1) + s) + 1 with s = 1.70158 gives 1.0876975.
    EXPECT_NEAR(values[29], 1.0876975f, 1e-3f);
    // The curve peaks at about 1.1 near p = 0.58, and frame 35 (p = 0.583) lands close enough to
    // pass 1.09.
    EXPECT_GT(*std::max_element(values.begin(), values.end()), 1.09f);
    EXPECT_FLOAT_EQ(values.back(), 1.0f);
}

TEST_F(TweenTest, EasingsAreNamedAsContentNamesThem) {
    EXPECT_EQ(engine::EaseFromName("OutBack"), Ease::OutBack);
    EXPECT_EQ(engine::EaseFromName("InOutSine"), Ease::InOutSine);
    EXPECT_EQ(engine::EaseFromName("Linear"), Ease::Linear);
    EXPECT_FALSE(engine::EaseFromName("Sideways").has_value());
    EXPECT_NEAR(engine::EaseValue(Ease::InOutSine, 0.5f), 0.5f, 1e-6f);
    EXPECT_NEAR(engine::EaseValue(Ease::InQuad, 0.5f), 0.25f, 1e-6f);
    EXPECT_NEAR(engine::EaseValue(Ease::OutQuad, 0.5f), 0.75f, 1e-6f);
}

TEST_F(TweenTest, TransformTweensStartFromWhereTheObjectStandsAfterTheDelay) {
    object.transform().SetPosition({1, 0, 0});
    engine::TweenMove(owner, object, {3, 0, 0}, 0.5f).SetEase(Ease::Linear).SetDelay(0.5f);
    engine.Run(10);
    object.transform().SetPosition({2, 0, 0});  // moved during the delay: the tween starts here
    // 45 frames have now run: 30 of delay and 15 of the 30-frame move, so x is 2 + (3 - 2) * 0.5 =
    // 2.5. A start taken at creation, x = 1, would give 2.0.
    engine.Run(35);
    EXPECT_NEAR(object.transform().position().x, 2.5f, 0.02f);
    engine.Run(20);
    EXPECT_FLOAT_EQ(object.transform().position().x, 3.0f);

    engine::TweenLocalMoveX(owner, object, -4.0f, 0.25f);
    engine::TweenScale(owner, object, glm::vec3(0.0f), 0.25f);
    engine.Run(20);
    EXPECT_FLOAT_EQ(object.transform().localPosition().x, -4.0f);
    EXPECT_EQ(object.transform().localScale(), glm::vec3(0.0f));
}

TEST_F(TweenTest, ColourAndVectorValuesBlendEveryChannel) {
    engine::Color colour;
    glm::vec3 vector(0.0f);
    // Alpha falls while red and green rise over different ranges, so a channel left out or blended
    // with another's range would show.
    engine::TweenValue(owner, engine::Color{0, 0, 0, 1}, engine::Color{1, 0.5f, 0, 0}, 1.0f,
                       [&](const engine::Color& c) { colour = c; })
        .SetEase(Ease::Linear);
    engine::TweenValue(owner, glm::vec3(0.0f), glm::vec3(2, 4, 8), 1.0f, [&](const glm::vec3& v) {
        vector = v;
    }).SetEase(Ease::Linear);
    engine.Run(30);
    EXPECT_NEAR(colour.r, 0.5f, 1e-3f);
    EXPECT_NEAR(colour.g, 0.25f, 1e-3f);
    EXPECT_NEAR(colour.a, 0.5f, 1e-3f);
    EXPECT_NEAR(vector.z, 4.0f, 1e-2f);
}

TEST_F(TweenTest, KillStopsATweenAndKillWithCompleteJumpsToTheEnd) {
    float killed = 0.0f, completed = 0.0f;
    int completions = 0;
    TweenHandle first = engine::TweenValue(owner, 0.0f, 1.0f, 1.0f, [&](float v) {
                            killed = v;
                        }).OnComplete([&] { ++completions; });
    TweenHandle second = engine::TweenValue(owner, 0.0f, 1.0f, 1.0f, [&](float v) {
                             completed = v;
                         }).OnComplete([&] { ++completions; });
    engine.Run(10);
    const float killedAt = killed;
    first.Kill();
    // Kill(true) sets the end value and runs the completion before it returns, as no frame runs
    // before the checks; the plain Kill above does neither.
    second.Kill(true);
    EXPECT_EQ(completions, 1);
    EXPECT_FLOAT_EQ(completed, 1.0f);
    engine.Run(100);
    EXPECT_FLOAT_EQ(killed, killedAt);
    EXPECT_EQ(completions, 1);
    EXPECT_FALSE(first.IsActive());
    first.Kill(true);  // a finished tween's handle does nothing
    EXPECT_EQ(completions, 1);
}

TEST_F(TweenTest, AKeptTweenPlaysBackAndForthAndCompletesEachTimeItReachesTheEnd) {
    float value = 0.0f;
    int completions = 0;
    // Without auto-kill the tween outlives its end, and its handle stays usable for the replays
    // below.
    TweenHandle tween = engine::TweenValue(owner, 0.0f, 1.0f, 0.25f, [&](float v) { value = v; })
                            .SetEase(Ease::Linear)
                            .SetAutoKill(false)
                            .OnComplete([&] { ++completions; });
    engine.Run(20);
    EXPECT_FLOAT_EQ(value, 1.0f);
    EXPECT_EQ(completions, 1);
    EXPECT_TRUE(tween.IsActive());

    tween.PlayBackwards();
    // 9 of 15 frames back from 1 give 1 - 9/15 = 0.4. Arriving at 0 later does not count as a
    // completion.
    engine.Run(9);
    EXPECT_NEAR(value, 0.4f, 1e-3f);
    engine.Run(20);
    EXPECT_FLOAT_EQ(value, 0.0f);
    EXPECT_EQ(completions, 1);

    tween.PlayForward();
    engine.Run(20);
    EXPECT_FLOAT_EQ(value, 1.0f);
    EXPECT_EQ(completions, 2);
}

TEST_F(TweenTest, AStepThatKillsItsOwnTweenEndsItWithoutCompletion) {
    // A thrown object homing in: past 0.9 it hits and stops its own tween.
    TweenHandle throwTween;
    int steps = 0, stepCallbacks = 0;
    bool completed = false;
    // The setter refers to the handle it kills, so the handle is declared first and assigned once
    // the whole chain has returned; the setter must not run before that.
    throwTween = engine::TweenValue(owner, 0.0f, 1.0f, 1.0f,
                                    [&](float t) {
                                        ++steps;
                                        if (t > 0.9f) throwTween.Kill();
                                    })
                     .SetEase(Ease::Linear)
                     .OnStep([&] { ++stepCallbacks; })
                     .OnComplete([&] { completed = true; });
    engine.Run(120);
    EXPECT_EQ(steps, 55);  // the first value above 0.9 is 55/60
    // The step callback follows the setter, and a kill inside the setter cancels it for that
    // frame.
    EXPECT_EQ(stepCallbacks, 54);
    EXPECT_FALSE(completed);
    EXPECT_FALSE(throwTween.IsActive());
}

TEST_F(TweenTest, ATweenDiesWithItsOwnerOrItsTarget) {
    float value = 0.0f;
    bool completed = false;
    engine::TweenValue(owner, 0.0f, 1.0f, 1.0f, [&](float v) { value = v; }).OnComplete([&] {
        completed = true;
    });
    engine::GameObject& other = Create("other");
    engine::TweenMove(owner, other, {5, 5, 5}, 1.0f);
    engine.Run(10);
    // The target goes while the owner still stands, so the move has to cope with losing its target
    // alone.
    engine.Destroy(other);
    engine.Run(1);
    engine.Destroy(owner);
    engine.Run(1);
    const float frozen = value;
    engine.Run(100);
    EXPECT_FLOAT_EQ(value, frozen);
    EXPECT_FALSE(completed);
    EXPECT_EQ(engine.GetSystem<engine::TweenSystem>()->activeTweens(), 0u);
}

TEST_F(TweenTest, DelayedCallsRunOnceOnScaledTimeUnlessToldOtherwise) {
    int scaled = 0, unscaled = 0;
    engine::DelayedCall(owner, 0.25f, [&] { ++scaled; });
    engine::DelayedCall(owner, 0.25f, [&] { ++unscaled; }).SetIgnoreTimeScale();
    engine.time().SetTimeScale(0.0f);
    engine.Run(20);
    EXPECT_EQ(scaled, 0);
    EXPECT_EQ(unscaled, 1);
    engine.time().SetTimeScale(1.0f);
    // The 20 frames at scale zero count for nothing: 13 are still short of the 15 needed, and 3
    // more make 16, one spare for rounding.
    engine.Run(13);
    EXPECT_EQ(scaled, 0);
    engine.Run(3);
    EXPECT_EQ(scaled, 1);
    engine.Run(30);
    EXPECT_EQ(scaled, 1);
    EXPECT_EQ(unscaled, 1);
}

TEST_F(TweenTest, ACompletionMayStartTheNextTween) {
    float value = 0.0f;
    engine::TweenValue(owner, 0.0f, 1.0f, 0.1f, [&](float v) { value = v; })
        .SetEase(Ease::Linear)
        .OnComplete([&] {
            // Both tweens last 6 frames, so the pair fits well within the 20 run below.
            engine::TweenValue(owner, 1.0f, 3.0f, 0.1f, [&](float v) {
                value = v;
            }).SetEase(Ease::Linear);
        });
    engine.Run(20);
    EXPECT_FLOAT_EQ(value, 3.0f);
}

// A tween started and completed at once inside another's callback, whose own callbacks start
// more tweens while it is being completed: its entry must survive the list growing under it.
TEST_F(TweenTest, ATweenCompletedInsideACallbackMayStartTweensFromItsOwnCallbacks) {
    float first = 0.0f, chained = 0.0f;
    int completions = 0;
    bool started = false;
    // With no setter, the tween serves as a timer for its completion.
    engine::TweenValue(owner, 0.0f, 1.0f, 0.1f, nullptr).OnComplete([&] {
        engine::TweenValue(owner, 0.0f, 5.0f, 1.0f, [&](float v) {
            first = v;
            // Returns the old flag while setting it, so just the first call starts the eight
            // tweens.
            if (std::exchange(started, true)) return;
            for (int i = 0; i < 8; ++i) {
                engine::TweenValue(owner, 0.0f, 2.0f, 0.1f, [&](float w) {
                    chained = w;
                }).SetEase(Ease::Linear);
            }
        }).OnComplete([&] {
              ++completions;
          }).Kill(true);
    });
    engine.Run(20);
    // 20 frames are far short of this tween's 60, so 5 comes from the jump to the end in
    // Kill(true).
    EXPECT_FLOAT_EQ(first, 5.0f);
    EXPECT_EQ(completions, 1);
    EXPECT_FLOAT_EQ(chained, 2.0f);
}

// The fixture's engine has no tween system of its own.
class TweenWithoutSystemTest : public testing_support::EngineFixture {};

TEST_F(TweenWithoutSystemTest, StartingATweenLogsAnErrorAndGivesAnEmptyHandle) {
    Owner& owner = Create("owner").AddComponent<Owner>();
    TweenHandle handle = engine::TweenValue(owner, 0.0f, 1.0f, 1.0f, nullptr);
    handle.SetEase(Ease::OutBack).Kill();
    EXPECT_FALSE(handle.IsActive());
    engine.Run(2);
    // One error in total: the calls on the empty handle and the two frames add none.
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_NE(errors[0].find("TweenSystem"), std::string::npos);
}

}  // namespace
