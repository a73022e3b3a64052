/*
 * Drives an animator through engine frames and checks what can be seen from outside: the state a
 * layer reports, the poses of child objects, the calls made on a sibling component and the errors
 * logged. The playback tests share a fixture that attaches one parsed controller to a small
 * hierarchy; they set a parameter, run frames, then read state or pose. Run counts frames, and the
 * expected numbers assume 60 of them to a second. A zero-length transition uses up one frame and
 * leaves the new state at time 0, hence the extra frame before many measurements. The last tests
 * give the loader broken JSON and files and match the error texts.
 */
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>

#include "platform/animation/Animator.h"
#include "platform/core/ComponentRegistry.h"
#include "support/EngineFixture.h"

namespace {

using engine::Animator;
using engine::AnimatorController;

// A walker: Idle and Walk driven by a bool, an Attack from any state on a trigger, an upper
// layer that raises the arm, and a blend between two arm heights along a float.
constexpr const char* kWalker = R"({
  "name": "Walker",
  "parameters": [
    {"name": "Walk", "type": "Bool"},
    {"name": "Attack", "type": "Trigger"},
    {"name": "Lift", "type": "Float"},
    {"name": "Mood", "type": "Int", "default": 2},
    {"name": "Reach", "type": "Float"}
  ],
  "clips": [
    {"name": "Idle", "length": 1, "tracks": [
      {"path": "Arm", "keys": [{"time": 0, "position": [0, 1, 0]}]}]},
    {"name": "Walk", "length": 1, "tracks": [
      {"path": "Arm", "keys": [{"time": 0, "position": [0, 1, 0]}, {"time": 1, "position": [0, 2, 0]}]},
      {"path": "", "keys": [{"time": 0, "position": [0, 0, 0]}, {"time": 1, "position": [0, 0, 2]}]}],
     "events": [{"time": 0.5, "function": "Step"}]},
    {"name": "Attack", "length": 0.5, "loop": false, "tracks": [
      {"path": "Arm/Hand", "keys": [{"time": 0, "rotation": [0, 0, 0]}, {"time": 0.5, "rotation": [90, 0, 0]}]}],
     "events": [{"time": 0.25, "function": "Hit"}]},
    {"name": "Raise", "length": 1, "tracks": [
      {"path": "Arm", "keys": [{"time": 0, "position": [0, 3, 0]}]}]},
    {"name": "Low", "length": 1, "tracks": [{"path": "Arm", "keys": [{"time": 0, "position": [0, 0, 0]}]}]},
    {"name": "High", "length": 1, "tracks": [{"path": "Arm", "keys": [{"time": 0, "position": [0, 4, 0]}]}]},
    {"name": "Empty", "length": 1, "tracks": []}
  ],
  "layers": [
    {"name": "Base Layer", "defaultState": "Idle",
     "states": [
       {"name": "Idle", "clip": "Idle", "transitions": [
         {"to": "Walk", "duration": 0, "conditions": [{"parameter": "Walk", "mode": "If"}]},
         {"to": "Lifting", "duration": 0, "conditions": [{"parameter": "Lift", "mode": "Greater", "threshold": 0}]}]},
       {"name": "Walk", "tag": "Moving", "clip": "Walk", "transitions": [
         {"to": "Idle", "name": "Stopping", "duration": 0.5, "conditions": [{"parameter": "Walk", "mode": "IfNot"}]}]},
       {"name": "Attack", "tag": "Attacking", "clip": "Attack", "transitions": [
         {"to": "Idle", "duration": 0, "exitTime": 1}]},
       {"name": "Lifting", "blend": {"parameter": "Lift", "motions": [
         {"clip": "High", "threshold": 1}, {"clip": "Low", "threshold": 0}]}}
     ],
     "anyStateTransitions": [
       {"to": "Attack", "duration": 0, "conditions": [{"parameter": "Attack", "mode": "If"}]}]},
    {"name": "Upper", "weight": 0, "states": [{"name": "Raise", "clip": "Raise"}]},
    {"name": "Reaching", "weight": 1, "states": [{"name": "Reach", "blend": {"parameter": "Reach", "motions": [
      {"clip": "Empty", "threshold": 0}, {"clip": "Raise", "threshold": 1}]}}]}
  ]
})";

// Receives the animation events. A clip names a function, "Step" or "Hit", and the call arrives
// through the operation registered under that name, so the counters show how often each event
// fired.
class Walker : public engine::Component {
  public:
    void Step() { ++steps; }
    void Hit() { ++hits; }
    int steps = 0, hits = 0;
};

// Members are initialised in declaration order before the constructor body runs: arm needs model,
// hand needs arm, and the animator exists by the time the body gives it the controller. Keep that
// order when adding members.
class AnimatorTest : public testing_support::EngineFixture {
  protected:
    AnimatorTest() {
        // The strings given to Operation must match the "function" values in the clips' events,
        // since events find their method by this name and not by the C++ identifier.
        engine::ComponentRegistry::Global()
            .Register<Walker>("Walker")
            .Operation("Step", &Walker::Step)
            .Operation("Hit", &Walker::Hit);
        std::vector<std::string> loadErrors;
        auto controller = std::make_shared<AnimatorController>(
            AnimatorController::FromJson(nlohmann::json::parse(kWalker), loadErrors));
        // The streamed front() is evaluated only when the expectation fails, that is when there is
        // at least one error, so it does not touch an empty vector.
        EXPECT_TRUE(loadErrors.empty()) << loadErrors.front();
        animator.SetController(controller);
    }

    // The arm's local y tells which clips are in the mix: Idle holds it at 1, Walk raises it from
    // 1 to 2, Raise holds 3, Low 0 and High 4. Outside any clip it rests at 0.
    float armHeight() const { return arm.transform().localPosition().y; }
    engine::AnimatorStateInfo state() const { return animator.GetCurrentAnimatorStateInfo(0); }

    // Object names are part of the test data. Tracks find their targets by path below the
    // animator's object, so "Arm/Hand" is the Hand under Arm, and the empty path is the model
    // itself.
    engine::GameObject& model = Create("Model");
    engine::GameObject& arm = Create("Arm", &model);
    engine::GameObject& hand = Create("Hand", &arm);
    Walker& walker = model.AddComponent<Walker>();
    Animator& animator = model.AddComponent<Animator>();
};

TEST_F(AnimatorTest, ABoolDrivesTheTransitionAndStateInfoReportsNameAndTag) {
    engine.Run(1);
    EXPECT_TRUE(state().IsName("Idle"));
    // A state answers to its bare name and to the name prefixed with its layer's.
    EXPECT_TRUE(state().IsName("Base Layer.Idle"));
    EXPECT_FALSE(state().IsTag("Moving"));
    EXPECT_FLOAT_EQ(armHeight(), 1.0f);

    animator.SetBool("Walk", true);
    engine.Run(1);
    EXPECT_TRUE(state().IsName("Walk"));
    EXPECT_TRUE(state().IsTag("Moving"));
    EXPECT_EQ(state().name(), "Walk");
    // Thirty frames are half of the one-second clip: normalized time 0.5, and the arm half-way
    // from 1 to 2.
    engine.Run(30);
    EXPECT_NEAR(state().normalizedTime, 0.5f, 1e-3f);
    EXPECT_NEAR(armHeight(), 1.5f, 1e-3f);

    // Back to Idle through a half-second cross-fade named "Stopping".
    animator.SetBool("Walk", false);
    // One frame is enough to start the fade but not to end it, so the transition and its target
    // can be queried here. Idle is reported as the next state until the fade is over.
    engine.Run(1);
    EXPECT_TRUE(animator.IsInTransition(0));
    EXPECT_TRUE(animator.GetAnimatorTransitionInfo(0).IsName("Stopping"));
    EXPECT_TRUE(animator.GetNextAnimatorStateInfo(0).IsName("Idle"));
    engine.Run(15);
    // Half-way: the walk (at 0.75 of its loop, height 1.75) and the idle pose (1) mix evenly.
    EXPECT_NEAR(armHeight(), 1.375f, 0.02f);
    // The fade lasts thirty frames and fifteen have been mixed; sixteen more carry it past its
    // end, where Idle becomes the current state and its pose stands alone.
    engine.Run(16);
    EXPECT_FALSE(animator.IsInTransition(0));
    EXPECT_TRUE(state().IsName("Idle"));
    EXPECT_FLOAT_EQ(armHeight(), 1.0f);
}

TEST_F(AnimatorTest, ATriggerFiresItsTransitionOnceAndExitTimeLeadsBack) {
    engine.Run(1);
    animator.SetTrigger("Attack");
    engine.Run(1);
    EXPECT_TRUE(state().IsTag("Attacking"));
    engine.Run(15);  // a quarter second into the half-second swing of the hand to 90 degrees
    EXPECT_NEAR(hand.transform().localEulerAngles().x, 45.0f, 0.1f);
    // The swing ends after 30 frames, and exit time 1 with no condition then leads to Idle. The
    // remaining frames would show a trigger that was not used up: the any-state transition would
    // start Attack again and hits would exceed 1.
    engine.Run(60);
    EXPECT_TRUE(state().IsName("Idle"));
    EXPECT_EQ(walker.hits, 1);

    // Idle does not animate the hand: it is back at its rest pose.
    EXPECT_NEAR(hand.transform().localEulerAngles().x, 0.0f, 1e-3f);
}

TEST_F(AnimatorTest, SpeedZeroFreezesPoseClockAndEvents) {
    animator.SetBool("Walk", true);
    engine.Run(20);
    animator.speed = 0.0f;
    // The first of the 20 frames enters Walk, so the clock stands at about 19/60, short of the
    // event at 0.5. No step has been counted yet, and the event is still ahead when playback goes
    // on.
    const float frozenTime = state().normalizedTime;
    const float frozenHeight = armHeight();
    const int steps = walker.steps;
    engine.Run(120);
    EXPECT_FLOAT_EQ(state().normalizedTime, frozenTime);
    EXPECT_FLOAT_EQ(armHeight(), frozenHeight);
    EXPECT_EQ(walker.steps, steps);

    animator.speed = 2.0f;
    // Thirty frames at double speed are one full second of clip. Normalized time goes from about
    // 0.32 to 1.32: it keeps counting past the loop's end instead of wrapping, and the event at
    // 0.5 is crossed once.
    engine.Run(30);
    EXPECT_NEAR(state().normalizedTime, frozenTime + 1.0f, 1e-3f);
    EXPECT_EQ(walker.steps, steps + 1);
}

TEST_F(AnimatorTest, ADisabledAnimatorOrInactiveModelStopsPlayingAndResumesWhereItWas) {
    animator.SetBool("Walk", true);
    // One frame to enter Walk and fifteen of play put the clock at 0.25. Each later stretch of
    // fifteen frames adds another 0.25, while the thirty frames spent disabled or inactive add
    // nothing.
    engine.Run(16);
    const float playedTo = state().normalizedTime;
    animator.SetEnabled(false);
    engine.Run(30);
    EXPECT_FLOAT_EQ(state().normalizedTime, playedTo);
    animator.SetEnabled(true);
    engine.Run(15);
    EXPECT_NEAR(state().normalizedTime, playedTo + 0.25f, 1e-3f);

    // Deactivating the object must keep the state machine where it is, just as disabling the
    // component does; a restart on activation would show up as a clock below the expected value.
    model.SetActive(false);
    engine.Run(30);
    EXPECT_NEAR(state().normalizedTime, playedTo + 0.25f, 1e-3f);
    model.SetActive(true);
    engine.Run(15);
    EXPECT_NEAR(state().normalizedTime, playedTo + 0.5f, 1e-3f);
}

TEST_F(AnimatorTest, AnimationEventsCallTheOperationByNameOncePerLoop) {
    animator.SetBool("Walk", true);
    // This frame only takes the transition into Walk, so that the 120 that follow cover exactly
    // two loops.
    engine.Run(1);
    engine.Run(120);  // two loops: the event at 0.5 s of each
    EXPECT_EQ(walker.steps, 2);
    EXPECT_TRUE(errors.empty());
}

TEST_F(AnimatorTest, AnEventWithoutAReceiverLogsAnError) {
    engine::GameObject& other = Create("Other");
    Animator& unheard = other.AddComponent<Animator>();
    // Gives the second animator its own controller built from the fixture's. Its object has no
    // Walker, so nothing there can take the event.
    unheard.SetController(std::make_shared<AnimatorController>(animator.controller()));
    // Play enters the state directly, with no trigger. The fixture's own animator stays in Idle,
    // whose clip has no events, so the error can only come from this one.
    unheard.Play("Attack");
    engine.Run(30);
    ASSERT_FALSE(errors.empty());
    EXPECT_NE(errors.front().find("\"Hit\""), std::string::npos);
    EXPECT_NE(errors.front().find("no receiver"), std::string::npos);
}

TEST_F(AnimatorTest, RootMotionMovesTheModelAlongItsFacingOnlyWhenSwitchedOn) {
    model.transform().SetLocalEulerAngles({0, 90, 0});  // facing +x
    animator.SetBool("Walk", true);
    // One frame to enter Walk and sixty for a whole loop. The root track runs along z from 0 to 2
    // meanwhile, yet with root motion off the model must not move at all, hence the exact
    // comparison.
    engine.Run(61);
    EXPECT_EQ(model.transform().position(), glm::vec3(0.0f));

    animator.applyRootMotion = true;
    engine.Run(30);  // half a loop: one unit
    EXPECT_NEAR(model.transform().position().x, 1.0f, 0.01f);
    // The root track jumps from 2 back to 0 at the loop's end. Motion has to be added up across
    // that jump: 1 unit so far plus 2 for a full loop gives 3, where a plain difference of track
    // positions would pull the model back.
    engine.Run(60);  // across the loop's end
    EXPECT_NEAR(model.transform().position().x, 3.0f, 0.01f);
    EXPECT_NEAR(model.transform().position().z, 0.0f, 1e-3f);
}

TEST_F(AnimatorTest, LayerWeightsAndFloatParametersBlendPoses) {
    const int upper = animator.GetLayerIndex("Upper");
    EXPECT_EQ(upper, 1);
    EXPECT_EQ(animator.GetLayerIndex("IdleLayer"), -1);
    // Upper has weight 0 in the controller. Reaching has weight 1, but with Reach at 0 it plays
    // the clip without tracks, so the arm shows Idle's 1.
    engine.Run(1);
    EXPECT_FLOAT_EQ(armHeight(), 1.0f);
    animator.SetLayerWeight(upper, 0.5f);
    engine.Run(1);
    EXPECT_FLOAT_EQ(armHeight(), 2.0f);  // half-way from 1 to the raised 3
    // Upper is silenced again so that the heights below come from the base layer's blend alone.
    animator.SetLayerWeight(upper, 0.0f);
    animator.SetLayerWeight(0, 0.0f);  // the first layer always plays in full
    EXPECT_FLOAT_EQ(animator.GetLayerWeight(0), 1.0f);

    struct Case {
        float lift, height;
    };
    // Low (0) and High (4) mix in proportion to Lift: 0.25 gives 1, and 7 is beyond the last
    // threshold and stays at High's 4. The controller lists the higher threshold first, so the
    // blend cannot rely on the order in the file.
    for (const Case& c :
         {Case{0.25f, 1.0f}, Case{0.5f, 2.0f}, Case{1.0f, 4.0f}, Case{7.0f, 4.0f}}) {
        animator.SetFloat("Lift", c.lift);
        // The first case still has to leave Idle on its Lift condition. Lifting has no transitions
        // of its own, so later cases stay in it.
        engine.Run(2);
        EXPECT_TRUE(state().IsName("Lifting"));
        EXPECT_FLOAT_EQ(armHeight(), c.height) << "lift " << c.lift;
    }
}

TEST_F(AnimatorTest, ALayerThatAnimatesAValueInPartShowsTheLayersBelowThrough) {
    // "Reaching" blends from a motion that leaves the arm alone to one that raises it to 3,
    // over the idle arm at 1 (its rest, where it was made, is 0).
    struct Case {
        float reach, height;
    };
    // The share of motions that do animate the arm acts as the layer's weight for it: at 0.25 the
    // height is 1 + 0.25 * (3 - 1) = 1.5. Filling the gap with the rest height 0 would give 0.75
    // instead.
    for (const Case& c :
         {Case{0.0f, 1.0f}, Case{0.25f, 1.5f}, Case{0.5f, 2.0f}, Case{1.0f, 3.0f}}) {
        animator.SetFloat("Reach", c.reach);
        engine.Run(1);
        EXPECT_FLOAT_EQ(armHeight(), c.height) << "reach " << c.reach;
    }
}

TEST_F(AnimatorTest, ParametersPlayAndUnknownNamesAreHarmless) {
    EXPECT_EQ(animator.GetInteger("Mood"), 2);
    animator.SetInteger("Mood", 5);
    EXPECT_EQ(animator.GetInteger("Mood"), 5);
    animator.SetBool("Mood", true);  // wrong type: ignored
    animator.SetFloat("Mood", 9.0f);
    EXPECT_EQ(animator.GetInteger("Mood"), 5);
    // Flags answer to either call: a bool written to a trigger sets it.
    animator.SetBool("Attack", true);
    EXPECT_TRUE(animator.GetBool("Attack"));
    animator.ResetTrigger("Attack");
    EXPECT_FALSE(animator.GetBool("Attack"));
    animator.SetBool("Nothing", true);
    animator.SetBool("Nothing", true);
    EXPECT_FALSE(animator.GetBool("Nothing"));

    // Play takes effect at once, without a frame being run; the third argument is the normalized
    // time to start from.
    animator.Play("Walk", 0, 0.5f);
    EXPECT_TRUE(state().IsName("Walk"));
    EXPECT_FLOAT_EQ(state().normalizedTime, 0.5f);
    // An unknown state name leaves the current state as it was.
    animator.Play("Nowhere");
    EXPECT_TRUE(state().IsName("Walk"));
    animator.CrossFade("Idle", 0.2f);
    EXPECT_TRUE(animator.IsInTransition(0));
    EXPECT_TRUE(errors.empty());
}

TEST_F(AnimatorTest, AnEmptyControllerAnswersEveryQueryHarmlessly) {
    // As a scene file adds it: by name.
    Animator::Register();
    const engine::ComponentType* type = engine::ComponentRegistry::Global().Find("Animator");
    ASSERT_NE(type, nullptr);
    // The cast to a reference throws if the registered type creates something other than an
    // Animator. This one gets no controller, so the calls below find no parameters, states or
    // layers.
    auto& bare = dynamic_cast<Animator&>(type->AddTo(Create("Bare")));
    bare.SetBool("Walk", true);
    bare.SetTrigger("Fall");
    // The layer lookup yields -1 here and the result is passed straight on, so the setter has to
    // accept an index out of range.
    bare.SetLayerWeight(bare.GetLayerIndex("IdleLayer"), 0.5f);
    bare.Play("Walk");
    engine.Run(5);
    EXPECT_FALSE(bare.GetBool("Walk"));
    EXPECT_FALSE(bare.GetCurrentAnimatorStateInfo(0).IsName("Walk"));
    EXPECT_FALSE(bare.IsInTransition(0));
    EXPECT_EQ(bare.GetCurrentAnimatorStateInfo(3).name(), "");
    EXPECT_TRUE(errors.empty());
}

TEST(AnimatorControllerTest, MalformedControllersReportWhereTheFaultIs) {
    struct Case {
        const char* json;
        const char* fault;
    };
    // Each fault is a fragment of the first error's text, which has to name the place or the key.
    // 1e39 is a valid double but beyond the range of float, so it gets past the parser and is
    // caught when the number is read.
    const Case cases[] = {
        {R"([1, 2])", "expected an object"},
        {R"({"layers": []})", "at least one layer"},
        {R"({"layers": [{"states": [{"name": "A", "transitions": [{"to": "B"}]}]}]})",
         "layers[0].states[0].transitions[0]: no destination state \"B\""},
        {R"({"layers": [{"states": [{"name": "A", "transitions": [{"to": "A",
             "conditions": [{"parameter": "Go", "mode": "If"}]}]}]}]})",
         "no parameter \"Go\""},
        {R"({"parameters": [{"name": "Go", "type": "Colour"}], "layers": [{"states": [{"name": "A"}]}]})",
         "parameters[0]"},
        {R"({"layers": [{"states": [{"name": "A", "speed": "fast"}]}]})",
         "\"speed\" must be a number"},
        {R"({"layers": [{"defaultState": "Z", "states": [{"name": "A"}]}]})", "no default state"},
        {R"({"layers": [{"states": [{"name": "A", "speed": 1e39}]}]})",
         "layers[0].states[0]: \"speed\" must be a finite number; 1 is used"},
        {R"({"layer": [], "layers": [{"states": [{"name": "A"}]}]})",
         "controller: unknown key \"layer\" is ignored"},
        {R"({"layers": [{"states": [{"name": "A", "transitions": [{"to": "A", "exit": 1}]}]}]})",
         "transitions[0]: unknown key \"exit\""},
        {R"({"layers": [{"states": [{"name": "A"}]}], "clips": [{"name": "c", "length": 1e39}]})",
         "clip: \"length\" must be a finite number"},
    };
    for (const Case& c : cases) {
        std::vector<std::string> errors;
        const AnimatorController controller =
            AnimatorController::FromJson(nlohmann::json::parse(c.json), errors);
        // Asserted, not just expected, because front() on an empty vector is undefined.
        ASSERT_FALSE(errors.empty()) << c.json;
        EXPECT_NE(errors.front().find(c.fault), std::string::npos) << errors.front();
    }
}

// Uses the engine fixture for its error log: LoadFromFile takes no error list, and its messages
// arrive in the fixture's errors.
class AnimatorFileTest : public testing_support::EngineFixture {};

// Files the parser or the walk over its tree cannot take are reported with their name; the
// controller is empty.
TEST_F(AnimatorFileTest, UnparsableControllerFilesAreReportedByName) {
    // The process id keeps test processes running side by side out of each other's folder.
    const std::filesystem::path folder =
        std::filesystem::temp_directory_path() / ("controllers-" + std::to_string(getpid()));
    std::filesystem::create_directories(folder);
    // 1e400 is too large even for a double, so the parser itself rejects it. The 10000 nested
    // arrays are well-formed JSON and fail on the depth limit instead.
    const struct {
        const char* name;
        std::string text;
        const char* says;
    } cases[] = {
        {"Huge", R"({"layers": [{"states": [{"name": "A", "speed": 1e400}]}]})", "not valid JSON"},
        {"Deep", std::string(10000, '[') + std::string(10000, ']'), "deeper than 128 levels"},
    };
    for (const auto& c : cases) {
        const std::string path = (folder / (std::string(c.name) + ".json")).string();
        // The temporary stream is closed at the end of this statement, so the text is on disk
        // before the loader opens the file.
        std::ofstream(path) << c.text;
        errors.clear();
        EXPECT_TRUE(AnimatorController::LoadFromFile(path)->layers.empty());
        ASSERT_EQ(errors.size(), 1u) << c.name;
        EXPECT_NE(errors[0].find(path), std::string::npos) << errors[0];
        EXPECT_NE(errors[0].find(c.says), std::string::npos) << errors[0];
    }
    std::filesystem::remove_all(folder);
}

TEST_F(AnimatorFileTest, LoadsClipsFromTheFolderBesideTheControllersAndRefusesOddNames) {
    const std::filesystem::path fixtures =
        std::filesystem::path(__FILE__).parent_path() / "fixtures";
    auto controller =
        AnimatorController::LoadFromFile((fixtures / "controllers/Door.json").string());
    ASSERT_EQ(controller->layers.size(), 1u);
    // Both errors concern clips, reported in this order; the controller keeps its layer and
    // remains usable, as the leaf turning to 90 degrees below shows.
    ASSERT_EQ(errors.size(), 2u);
    EXPECT_NE(errors[0].find("not a plain name"), std::string::npos);
    EXPECT_NE(errors[1].find("NoSuchClip.json cannot be opened"), std::string::npos);

    engine::GameObject& door = Create("Door");
    engine::GameObject& leaf = Create("Leaf", &door);
    Animator& animator = door.AddComponent<Animator>();
    animator.SetController(controller);
    animator.SetBool("Open", true);
    engine.Run(2);
    engine.Run(60);
    EXPECT_NEAR(leaf.transform().localEulerAngles().y, 90.0f, 0.01f);

    errors.clear();
    // A file that is not there yields an empty controller and one error, never a null pointer.
    auto missing = AnimatorController::LoadFromFile((fixtures / "controllers/None.json").string());
    EXPECT_TRUE(missing->empty());
    EXPECT_EQ(errors.size(), 1u);
}

}  // namespace
