/*
 * Checks the sequencer that runs registered set-up actions layer by layer, starting in the first
 * frame and pausing between entries once enough have run. Tests register labelled actions before
 * stepping the engine, then compare the order in which they ran, the progress values and the start
 * and end events. Registration has to come first, because the run works on the layers known when
 * it begins.
 */
#include "flow/ScriptsSequenceOrder.h"

#include <stdexcept>

#include "support/EngineFixture.h"

namespace {

using game::ScriptsSequenceOrder;

class SequencerTest : public testing_support::EngineFixture {
  protected:
    // Subscribes before any frame runs, so no event of the run is missed.
    SequencerTest() : sequencer(Create("Sequencer").AddComponent<ScriptsSequenceOrder>()) {
        sequencer.onSequnceProgressing.Subscribe([this](float p) { progressSeen.push_back(p); });
        sequencer.onSequnceStart.Subscribe([this] { ++starts; });
        sequencer.onSequnceEnd.Subscribe([this] { ++ends; });
    }

    // Registers an action for a new registrant object that appends `label` to `ran`.
    engine::GameObject& Register(int layer, const std::string& label) {
        engine::GameObject& registrant = Create(label);
        // The label is copied into the action, which runs long after this call. The registrant is
        // passed along because the action is skipped once that object is destroyed.
        sequencer.AddInvoke([this, label] { ran.push_back(label); }, registrant, layer);
        return registrant;
    }

    ScriptsSequenceOrder& sequencer;
    std::vector<std::string> ran;
    std::vector<float> progressSeen;
    int starts = 0;
    int ends = 0;
};

TEST_F(SequencerTest, NoRegistrationRaisesNothingAndLeavesProgressAtZero) {
    engine.Run(5);
    EXPECT_EQ(starts, 0);
    EXPECT_EQ(ends, 0);
    EXPECT_TRUE(progressSeen.empty());
    EXPECT_EQ(sequencer.Progress(), 0.0f);
    EXPECT_EQ(ScriptsSequenceOrder::Instance, &sequencer);
}

TEST_F(SequencerTest, RunsLowerLayersFirstAndEachLayerInRegistrationOrder) {
    Register(2, "2a");
    Register(1, "1");
    Register(2, "2b");
    engine.Step();
    EXPECT_EQ(ran, (std::vector<std::string>{"1", "2a", "2b"}));
    EXPECT_EQ(starts, 1);
    EXPECT_EQ(ends, 1);
    EXPECT_EQ(sequencer.Progress(), 1.0f);
    EXPECT_EQ(sequencer.MaxInvokeCount, 0);
    EXPECT_TRUE(sequencer.Invokes.empty());
}

// Frame one runs entries 1 to 6 and pauses, frame two runs the seventh and pauses again, and frame
// three raises the end. Progress is the number of entries done over the total, so it goes 1/7, 2/7
// and on to 1.
TEST_F(SequencerTest, PacesEntriesAfterInvokeCountWithCpuDelayPauses) {
    for (int i = 1; i <= 7; ++i)
        Register(1, std::to_string(i));
    engine.Step();
    // Entries 1..6 run back to back; the pause follows every entry past the fifth.
    EXPECT_EQ(ran.size(), 6u);
    EXPECT_EQ(ends, 0);
    engine.Step();  // one 1/60 s frame outlasts the 10 ms pause
    EXPECT_EQ(ran.size(), 7u);
    EXPECT_EQ(ends, 0);
    engine.Step();  // the pause after the seventh entry, then the end
    EXPECT_EQ(ends, 1);
    ASSERT_EQ(progressSeen.size(), 7u);
    for (int i = 0; i < 7; ++i)
        EXPECT_FLOAT_EQ(progressSeen[i], (i + 1) / 7.0f);
}

TEST_F(SequencerTest, AnErrorIsLoggedWithStackTraceAndTheRunGoesOn) {
    engine::GameObject& thrower = Create("Thrower");
    sequencer.AddInvoke([] { throw std::runtime_error("set-up failed"); }, thrower, 1);
    Register(1, "after");
    engine.Step();
    EXPECT_EQ(ran, (std::vector<std::string>{"after"}));
    ASSERT_EQ(errors.size(), 1u);
    // rfind from position 0 tests for the prefix. The size check below then proves that some trace
    // text follows it.
    EXPECT_EQ(errors[0].rfind("set-up failed : ", 0), 0u) << errors[0];
    EXPECT_GT(errors[0].size(), std::string("set-up failed : ").size());
    EXPECT_EQ(sequencer.Progress(), 1.0f);
}

// Progress reaches 2/2 although one action ran, because a skipped entry counts as done.
TEST_F(SequencerTest, DestroyedRegistrantIsSkippedButCounted) {
    engine::GameObject& gone = Register(1, "gone");
    Register(1, "kept");
    engine.Destroy(gone);
    engine.Step();
    EXPECT_EQ(ran, (std::vector<std::string>{"kept"}));
    EXPECT_EQ(sequencer.Progress(), 1.0f);
}

// Layer 2 is already known and still ahead, so the late entry runs at its end. Layer 3 did not
// exist when the run began and is dropped, yet it counts in the total: 3 of 4 entries done leaves
// progress at 0.75.
TEST_F(SequencerTest, LateRegistrationJoinsOnlyALayerStillToComeAndProgressEndsBelowOne) {
    engine::GameObject& registrant = Create("Registrant");
    sequencer.AddInvoke(
        [&] {
            ran.push_back("1");
            sequencer.AddInvoke([&] { ran.push_back("2 late"); }, registrant, 2);
            sequencer.AddInvoke([&] { ran.push_back("3 new layer"); }, registrant, 3);
        },
        registrant, 1);
    Register(2, "2");
    engine.Step();
    EXPECT_EQ(ran, (std::vector<std::string>{"1", "2", "2 late"}));
    EXPECT_FLOAT_EQ(sequencer.Progress(), 3.0f / 4.0f);
    EXPECT_TRUE(sequencer.Invokes.empty());
}

// The sequencer is disabled during the pause after the sixth entry. Entries 7 and 8 then never
// run, and the end event is not raised for a run that was cut short.
TEST_F(SequencerTest, DisablingCancelsThePendingPauseAndTheRest) {
    for (int i = 1; i <= 8; ++i)
        Register(1, std::to_string(i));
    engine.Step();
    EXPECT_EQ(ran.size(), 6u);
    sequencer.SetEnabled(false);
    engine.Run(5);
    EXPECT_EQ(ran.size(), 6u);
    EXPECT_EQ(ends, 0);
}

}  // namespace
