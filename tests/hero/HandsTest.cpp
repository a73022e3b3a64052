/*
 * Checks the hero's hands in two parts: the blending and triggers that HandAnimationManager sends
 * to the animator, and the place, footsteps, jump sound and wind that HandsDynamicMovement
 * produces. Both run on a settable clock, so expected values follow from speed times frame time,
 * and a single long frame shows that a step is limited to the whole way. The movement tests build
 * a street, camera, sound player and hero by hand, fix the measured speed and then step frames. A
 * last test repeats the hanging, death and revival of the hands with the hero of World1V1.
 */
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "feedback/SoundManager.h"
#include "hero/HandAnimationManager.h"
#include "hero/HandsDynamicMovement.h"
#include "hero/Player.h"
#include "platform/animation/Animator.h"
#include "platform/audio/AudioSource.h"
#include "platform/audio/SoundSynth.h"
#include "platform/math/Interpolation.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/render/Camera.h"
#include "support/CaseName.h"
#include "support/EngineFixture.h"
#include "support/PlayedWorld.h"
#include "support/SettableClock.h"

namespace {

using game::animationTriggers;
using game::HandAnimationManager;
using game::HandsDynamicMovement;
using testing_support::FramesOf;
using testing_support::SettableClock;

// Frames of 0.02 s, and a hitch of up to a second is passed on as it came.
class HandsFixture : public testing_support::EngineFixture {
  protected:
    HandsFixture() : EngineFixture(FramesOf(0.02f)) { engine.time().SetMaximumDeltaTime(1.0f); }

    // The cast relies on FramesOf having put a SettableClock into the engine. Writing to seconds
    // changes the length of the frames that follow.
    SettableClock& clock = static_cast<SettableClock&>(engine.clock());
};

// The hands with their controller from the game's content.
class HandAnimationTest : public HandsFixture {
  protected:
    // The body runs after the member initialisers below, so the animator and the manager already
    // exist here. The manager gets its animator before the first frame steps it.
    HandAnimationTest() {
        animator.SetController(engine::AnimatorController::LoadFromFile(
            std::string(CONTENT_DIR) + "/animation/controllers/Hands.json"));
        manager._animator = &animator;
    }
    bool Raised(const char* trigger) const { return animator.GetBool(trigger); }
    void ClearTriggers() {
        for (const char* trigger : kTriggers)
            animator.ResetTrigger(trigger);
    }
    std::string_view Action() const {
        return animator.GetCurrentAnimatorStateInfo(animator.GetLayerIndex("Action Layer")).name();
    }

    // ClearTriggers and TriggerTest walk this list, so a trigger missing from it would be neither
    // reset nor checked.
    static constexpr const char* kTriggers[] = {"Fall", "Throw", "IgnoreThrow", "Change",
                                                "IgnoreChange"};
    // Members are initialised in the order they are declared: the hands come first because the two
    // hand objects are created under them and the components are added to them.
    engine::GameObject& hands = Create("Hands");
    engine::GameObject& rightHand = Create("Right Hand", &hands);
    engine::GameObject& leftHand = Create("Left Hand", &hands);
    engine::Animator& animator = hands.AddComponent<engine::Animator>();
    HandAnimationManager& manager = hands.AddComponent<HandAnimationManager>();
};

// One blended value: its request flag, its transition speed and what the controller is sent.
struct Blended {
    std::string name;
    // Pointers to members let one test body run over four sets of fields of the same manager.
    bool HandAnimationManager::*flag;
    float HandAnimationManager::*value;
    glm::vec2 HandAnimationManager::*speed;
    // Reads back what reached the animator. Idle arrives as the weight of a layer, the other three
    // as float parameters.
    std::function<float(const engine::Animator&)> sent;
};

class BlendTest : public HandAnimationTest, public testing::WithParamInterface<Blended> {};

// Each frame the value covers speed times frame time of the distance left. With 5 x 0.02 = 0.1 it
// goes from 0 to 0.1, then to 0.1 + 0.1 x 0.9 = 0.19.
TEST_P(BlendTest, EachFrameMovesTheValueItsSpeedTimesTheFrameTimeOfTheWay) {
    const Blended& blended = GetParam();
    float& value = manager.*blended.value;
    manager.*blended.flag = true;
    engine.Step();
    EXPECT_NEAR(value, 0.1f, 1e-5f) << "5 x 0.02 s: a tenth of the way";
    engine.Step();
    EXPECT_NEAR(value, 0.19f, 1e-5f);
    EXPECT_FLOAT_EQ(blended.sent(animator), value);

    // x while the flag is set, y while it is clear.
    manager.*blended.speed = {10.0f, 2.5f};
    // The rising speed of 10 covers 0.2 of the remaining 0.81, which gives 0.352.
    engine.Step();
    EXPECT_NEAR(value, 0.19f + 0.2f * 0.81f, 1e-5f);
    manager.*blended.flag = false;
    // The falling speed of 2.5 takes off 0.05 of the value, so 0.352 becomes about 0.334.
    engine.Step();
    EXPECT_NEAR(value, 0.352f * 0.95f, 1e-5f);
    EXPECT_FLOAT_EQ(blended.sent(animator), value);

    // A hitch of half a second lands on the target instead of swinging past it.
    manager.*blended.flag = true;
    // 10 x 0.5 s would be five times the way; the fraction is held at 1, so the value ends exactly
    // on its target.
    clock.seconds = 0.5f;
    engine.Step();
    EXPECT_FLOAT_EQ(value, 1.0f);
    EXPECT_FLOAT_EQ(blended.sent(animator), 1.0f);
}

INSTANTIATE_TEST_SUITE_P(
    Values, BlendTest,
    testing::Values(Blended{"Idle", &HandAnimationManager::Idle, &HandAnimationManager::v_Idle,
                            &HandAnimationManager::Idle_AnimationTransitionSpeed,
                            [](const engine::Animator& a) {
                                return a.GetLayerWeight(a.GetLayerIndex("IdleLayer"));
                            }},
                    Blended{"RightShoot", &HandAnimationManager::RightShoot,
                            &HandAnimationManager::v_RightShoot,
                            &HandAnimationManager::RightShoot_AnimationTransitionSpeed,
                            [](const engine::Animator& a) { return a.GetFloat("RightShoot_V"); }},
                    Blended{"LeftShoot", &HandAnimationManager::LeftShoot,
                            &HandAnimationManager::v_LeftShoot,
                            &HandAnimationManager::LeftShoot_AnimationTransitionSpeed,
                            [](const engine::Animator& a) { return a.GetFloat("LeftShoot_V"); }},
                    Blended{"Hold", &HandAnimationManager::Hold, &HandAnimationManager::v_Hold,
                            &HandAnimationManager::Hold_AnimationTransitionSpeed,
                            [](const engine::Animator& a) { return a.GetFloat("Hold_V"); }}),
    testing_support::CaseName());

TEST_F(HandAnimationTest, IdleOnlyWhenNothingElseIsAskedAndHoldWinsOverAShot) {
    manager.Idle = manager.RightShoot = manager.Hold = true;
    // A hundred frames at a tenth of the way leave 0.9 to the power of 100, under 0.0001 of the
    // distance, well inside the bounds checked here.
    for (int frame = 0; frame < 100; ++frame)
        engine.Step();
    EXPECT_LT(manager.v_Idle, 1e-3f);
    EXPECT_LT(manager.v_RightShoot, 1e-3f) << "holding: the shot pose gives way";
    EXPECT_GT(manager.v_Hold, 0.999f);
    // Idle is not asked for again: its pose comes back simply because the shot and the hold are
    // released.
    manager.RightShoot = manager.Hold = false;
    for (int frame = 0; frame < 100; ++frame)
        engine.Step();
    EXPECT_GT(manager.v_Idle, 0.999f);
    EXPECT_LT(manager.v_Hold, 1e-3f);
}

TEST_F(HandAnimationTest, StopedHoldsTheHoldPoseWhateverIsAskedEachFrame) {
    manager.stoped = true;
    for (int frame = 0; frame < 100; ++frame) {
        // The requests are renewed before each step because the manager overwrites them while it
        // is stopped. After the last step they read false and Hold reads true, although the
        // opposite was set just before.
        manager.Idle = manager.RightShoot = manager.LeftShoot = true;
        manager.Hold = false;
        engine.Step();
    }
    EXPECT_FALSE(manager.Idle || manager.RightShoot || manager.LeftShoot);
    EXPECT_TRUE(manager.Hold);
    EXPECT_LT(manager.v_Idle + manager.v_RightShoot + manager.v_LeftShoot, 1e-3f);
    EXPECT_GT(manager.v_Hold, 0.999f);
    EXPECT_GT(animator.GetFloat("Hold_V"), 0.999f);
}

TEST_F(HandAnimationTest, AShotThatStartsCancelsAThrowAndAChangeOnceHoweverLongItIsHeld) {
    for (bool HandAnimationManager::*shot :
         {&HandAnimationManager::RightShoot, &HandAnimationManager::LeftShoot}) {
        manager.*shot = true;
        engine.Step();
        EXPECT_TRUE(Raised("IgnoreThrow") && Raised("IgnoreChange"));
        // Lowering the triggers by hand makes a second raise visible: if the held shot raised them
        // again in the next 30 frames, they would be up at the check.
        ClearTriggers();
        for (int frame = 0; frame < 30; ++frame)
            engine.Step();
        EXPECT_FALSE(Raised("IgnoreThrow") || Raised("IgnoreChange")) << "held: not again";
        // Releasing the shot and stepping once lets the manager see it end, so the other hand's
        // shot counts as a new start.
        manager.*shot = false;
        engine.Step();
    }
}

struct Triggered {
    std::string name;
    animationTriggers kind;
    const char* raised;   // nullptr: nothing
    const char* cleared;  // the cancelling trigger reset first, or nullptr
};

class TriggerTest : public HandAnimationTest, public testing::WithParamInterface<Triggered> {};

TEST_P(TriggerTest, RaisesItsTriggerAndClearsTheOneThatWouldCancelIt) {
    const Triggered& c = GetParam();
    // Both cancelling triggers are pending beforehand, so the test sees which one is cleared and
    // that the other is left alone. No frame runs before the check, so the animator has no chance
    // to use them up.
    animator.SetTrigger("IgnoreThrow");
    animator.SetTrigger("IgnoreChange");
    manager.Trigger(c.kind);
    for (const char* trigger : kTriggers) {
        const std::string_view name = trigger;
        const bool pendingBefore = name == "IgnoreThrow" || name == "IgnoreChange";
        // A trigger is expected up if this kind raises it, or if it was pending and is not
        // cleared. For Throw that leaves Throw and IgnoreChange up and IgnoreThrow, Fall and
        // Change down. The null checks come first because a string_view must not be compared with
        // a null pointer.
        const bool expected =
            (c.raised && name == c.raised) || (pendingBefore && !(c.cleared && name == c.cleared));
        EXPECT_EQ(Raised(trigger), expected) << trigger;
    }
}

INSTANTIATE_TEST_SUITE_P(
    Kinds, TriggerTest,
    testing::Values(
        Triggered{"Fall", animationTriggers::Fall, "Fall", nullptr},
        Triggered{"Throw", animationTriggers::Throw, "Throw", "IgnoreThrow"},
        Triggered{"IgnoreThrow", animationTriggers::IgnoreThrow, "IgnoreThrow", nullptr},
        Triggered{"Change", animationTriggers::Change, "Change", "IgnoreChange"},
        Triggered{"IgnoreChange", animationTriggers::IgnoreChange, "IgnoreChange", nullptr},
        Triggered{"Unknown", static_cast<animationTriggers>(9), nullptr, nullptr}),
    testing_support::CaseName());

TEST_F(HandAnimationTest, AThrowPlaysThroughAPendingCancelUntilTheNextShotStarts) {
    engine.Step();
    animator.SetTrigger("IgnoreThrow");  // left over from the shot that hooked the object
    // Trigger resets the pending IgnoreThrow first; left up, it would cut off the throw that
    // starts here.
    manager.Trigger(animationTriggers::Throw);
    for (int frame = 0; frame < 5; ++frame)
        engine.Step();
    EXPECT_EQ(Action(), "Throw");
    manager.RightShoot = true;
    for (int frame = 0; frame < 10; ++frame)
        engine.Step();
    EXPECT_EQ(Action(), "Still") << "cut short by the shot";

    // RightShoot is still held, and a held shot raises no second cancel, so nothing interrupts the
    // change during the 60 frames, 1.2 s, given to it.
    manager.Trigger(animationTriggers::Change);
    for (int frame = 0; frame < 60; ++frame)
        engine.Step();
    EXPECT_EQ(Action(), "Still") << "played to its end";
}

// The hands on their own over a street, with the scene's sound player and its wind source, the
// camera and a hero that has started.
class HandsMovementTest : public HandsFixture {
  protected:
    // The street's collider is 1 high and centred at -0.5, so its top lies at height 0. The camera
    // and the hands are placed before InitHandsMovement, which builds the container from where
    // they are. The ground check looks at layer 0.
    HandsMovementTest() {
        engine.AddSystem<engine::PhysicsWorld>();
        engine::GameObject& street = Create("Street");
        street.transform().SetPosition({0.0f, -0.5f, 0.0f});
        street.AddComponent<engine::BoxCollider>().size = {200.0f, 1.0f, 200.0f};
        camera.transform().SetPosition({0.0f, 1.6f, 0.0f});
        hands.transform().SetLocalPosition({0.0f, -0.3f, 0.5f});

        engine::GameObject& effects = Create("Effects");
        sound.MainAudioSource_ = &effects.AddComponent<engine::AudioSource>();
        wind = &Create("Wind", &effects).AddComponent<engine::AudioSource>();
        wind->loop = true;
        sound.MainAudioSourceWind_ = wind;
        sound.Steps = engine::SynthesizePool(engine::SoundKind::Step, 3);
        sound.JumpSound = engine::SynthesizeClip(engine::SoundKind::Jump);

        movement.GroundCheckMask = engine::LayerMask::Of(0);
        movement.InitHandsMovement();
        hero.gameStarted = true;
    }
    // Holds the speed measure at `speed` with the hands at `height`: the trailing point stays
    // where it is put, that far behind.
    void Travel(float speed, float height = 1.3f) {
        // With no damping the trailing point does not catch up, so the gap set below lasts. The
        // hands hang 0.3 under the camera, hence height + 0.3. The container is moved along at
        // once, since it would otherwise follow after a frame and the hands' position read next
        // would be the old one. Travel(2) puts the point 2 behind the hands.
        movement.VelocityDamp = 0.0f;
        camera.transform().SetPosition({0.0f, height + 0.3f, 0.0f});
        movement.handCon->transform().SetPosition(camera.transform().position());
        movement.lastPosition = hands.transform().position() - glm::vec3(speed, 0.0f, 0.0f);
    }
    // Runs `seconds` of frames and answers the times of the footsteps heard, from the start.
    std::vector<float> StepTimes(float seconds) {
        std::vector<float> times;
        // Adding 0.5 rounds to the nearest frame, so a quotient just under a whole number does not
        // lose one: 2 s at 0.02 s is 100 frames.
        const int frames = static_cast<int>(seconds / clock.seconds + 0.5f);
        for (int frame = 1; frame <= frames; ++frame) {
            // A footstep is noticed by the change of the sound player's index, so its time is
            // known to the frame and a frame counts as one footstep at most.
            const int before = sound.StepsIndex;
            engine.Step();
            if (sound.StepsIndex != before) times.push_back(frame * clock.seconds);
        }
        return times;
    }
    // Runs `seconds` of frames and counts the jump sounds heard.
    int JumpsHeard(float seconds) {
        int jumps = 0;
        for (int frame = 0; frame < static_cast<int>(seconds / clock.seconds + 0.5f); ++frame) {
            engine.Step();
            // The source goes on reporting its last clip, so without the swap below one jump would
            // be counted again in each later frame.
            if (sound.MainAudioSource_->lastPlayedClip() != sound.JumpSound) continue;
            ++jumps;
            // A fresh clip, so a second jump is told from the first.
            sound.JumpSound = engine::SynthesizeClip(engine::SoundKind::Jump, jumps);
        }
        return jumps;
    }

    // The camera is declared before the hands because they are created as its child. The lambda
    // adds the component and still yields the reference this member needs.
    engine::GameObject& camera = [this]() -> engine::GameObject& {
        engine::GameObject& object = Create("Camera");
        object.AddComponent<engine::Camera>();
        return object;
    }();
    engine::GameObject& hands = Create("Hands", &camera);
    HandsDynamicMovement& movement = hands.AddComponent<HandsDynamicMovement>();
    game::SoundManager& sound = Create("Sounds").AddComponent<game::SoundManager>();
    engine::AudioSource* wind = nullptr;
    game::Player& hero = Create("Hero").AddComponent<game::Player>();
};

TEST_F(HandsMovementTest, TheHandsHangInOneContainerThatFollowsTheCamera) {
    engine::GameObject* container = hands.parent();
    ASSERT_NE(container, nullptr);
    EXPECT_EQ(container->name(), "HandContainer");
    EXPECT_EQ(container->parent(), nullptr);
    EXPECT_EQ(container->transform().position(), camera.transform().position());
    // The set-up keeps x and y of the place given in the fixture and brings z from 0.5 to 0.32.
    EXPECT_EQ(hands.transform().localPosition(), glm::vec3(0.0f, -0.3f, 0.32f));
    EXPECT_FLOAT_EQ(movement.orgFov, camera.GetComponent<engine::Camera>()->fieldOfView);

    movement.InitHandsMovement();
    EXPECT_EQ(hands.parent(), container) << "a second set-up keeps the container";
    int containers = 0;
    for (const auto& root : scene().roots())
        containers += root->name() == "HandContainer";
    EXPECT_EQ(containers, 1);

    // Set up before a camera exists: nothing to hang from, and a revive does nothing.
    HandsDynamicMovement& early = Create("Other Hands").AddComponent<HandsDynamicMovement>();
    // No camera was there to hang these hands from, so revive runs with handCon null and has to
    // leave it so.
    early.revive();
    EXPECT_EQ(early.gameObject().parent(), nullptr);
    EXPECT_EQ(early.handCon, nullptr);
}

TEST_F(HandsMovementTest, AfterEachFrameTheContainerTakesTheCameraPlaceAndLagsItsTurns) {
    engine.Step();
    camera.transform().SetPosition({2.0f, 1.6f, 5.0f});
    camera.transform().SetEulerAngles({0.0f, 90.0f, 0.0f});
    engine.Step();
    engine::Transform& container = movement.handCon->transform();
    // The place is taken over in full within the frame; just the turn lags. At 3.5 x 0.02 s the
    // container makes 7% of the 90 degrees, which leaves 83.7.
    EXPECT_EQ(container.position(), camera.transform().position());
    EXPECT_NEAR(engine::Angle(container.rotation(), camera.transform().rotation()),
                90.0f * (1.0f - 0.02f * 3.5f), 0.05f);

    movement.IsOnSwinning = true;
    movement.HandRotationSpeedOnSwinning = 10.0f;
    const float before = engine::Angle(container.rotation(), camera.transform().rotation());
    // While swinging the other speed applies: 10 x 0.02 s closes a fifth of the angle, so 0.8 of
    // it remains.
    engine.Step();
    EXPECT_NEAR(engine::Angle(container.rotation(), camera.transform().rotation()), before * 0.8f,
                0.05f);

    // A hitch of half a second catches the camera up and turns no further.
    clock.seconds = 0.5f;
    // 10 x 0.5 s is held at the whole way; unlimited, the container would turn past the camera and
    // an angle would remain.
    engine.Step();
    EXPECT_NEAR(engine::Angle(container.rotation(), camera.transform().rotation()), 0.0f, 0.01f);
}

TEST_F(HandsMovementTest, ReviveBringsTumbledHandsBackUprightAndTheContainerOntoTheCamera) {
    hands.transform().SetLocalPosition({0.4f, -2.0f, 1.0f});
    hands.transform().SetLocalEulerAngles({70.0f, 20.0f, 0.0f});
    camera.transform().SetEulerAngles({10.0f, -45.0f, 0.0f});
    // No frame runs between revive and the checks, so the hands and the container must be put back
    // by the call itself, without the usual lag.
    movement.revive();
    EXPECT_EQ(hands.transform().localPosition(), movement.handLocalPosition);
    EXPECT_NEAR(engine::Angle(hands.transform().localRotation(), glm::quat(1, 0, 0, 0)), 0.0f,
                0.01f);
    EXPECT_NEAR(
        engine::Angle(movement.handCon->transform().rotation(), camera.transform().rotation()),
        0.0f, 0.01f);
}

struct Walk {
    std::string name;
    float speed;
    // The interval is 0.2 over the speed: 0.2 s at speed 1 and 0.1 s at speed 2. Speed 6 counts as
    // 2, and 0.9 is too slow for footsteps.
    float interval;  // seconds between footsteps; 0: none
};

class FootstepTest : public HandsMovementTest, public testing::WithParamInterface<Walk> {};

TEST_P(FootstepTest, FootstepsComeEveryStepRateOverTheSpeed) {
    const Walk& walk = GetParam();
    Travel(walk.speed);
    const std::vector<float> times = StepTimes(2.0f);
    if (walk.interval == 0.0f) {
        EXPECT_TRUE(times.empty());
        return;
    }
    // Without this bound, a run with no footsteps would pass, as the loop would have no gaps to
    // compare.
    ASSERT_GE(times.size(), 3u);
    // Gaps are compared, not the time of the first footstep. Footsteps fall on whole frames, so a
    // gap may be off by one frame.
    for (std::size_t i = 1; i < times.size(); ++i)
        EXPECT_NEAR(times[i] - times[i - 1], walk.interval, clock.seconds + 1e-4f) << i;
    EXPECT_TRUE(movement.isOnGround);
}

INSTANTIATE_TEST_SUITE_P(Speeds, FootstepTest,
                         testing::Values(Walk{"Two", 2.0f, 0.1f}, Walk{"One", 1.0f, 0.2f},
                                         Walk{"FastIsHeldAtTheLimit", 6.0f, 0.1f},
                                         Walk{"BelowTheRunThreshold", 0.9f, 0.0f},
                                         Walk{"Standing", 0.0f, 0.0f}),
                         testing_support::CaseName());

TEST_F(HandsMovementTest, LeavingTheGroundAfterWalkingPlaysTheJumpSoundOnce) {
    Travel(0.0f);
    StepTimes(0.5f);
    // At height 8 the hands are out of reach of the ground check, while their measured speed stays
    // 0.
    Travel(0.0f, 8.0f);
    EXPECT_EQ(JumpsHeard(1.0f), 0) << "stood still, then rose: no jump";
    EXPECT_FALSE(movement.isOnGround);

    Travel(2.0f);
    EXPECT_FALSE(StepTimes(0.5f).empty());
    // The same rise, now straight after footsteps were heard, which is what makes it a jump.
    Travel(2.0f, 8.0f);
    EXPECT_EQ(JumpsHeard(1.0f), 1);
    EXPECT_TRUE(StepTimes(0.5f).empty()) << "no footsteps in the air";
}

struct Gust {
    std::string name;
    float speed;
    float maxVelocity;
    // The volume is 0.2 times (speed - 2) / maxVelocity, with the fraction held between 0 and 1.
    // Speed 4 on a scale of 4 gives half, 0.1; speeds 6 and 20 both give 0.2. With a scale of 0, a
    // speed above 2 gives the full volume and exactly 2 gives silence, so no division by zero
    // shows through.
    float volume;
};

class WindTest : public HandsMovementTest, public testing::WithParamInterface<Gust> {};

TEST_P(WindTest, InTheAirTheWindRisesWithTheSpeed) {
    const Gust& gust = GetParam();
    movement.WindMaxVelocity = gust.maxVelocity;
    Travel(gust.speed, 8.0f);
    // Used just to run five frames, in which the ground check finds the hands in the air; the
    // footstep times are dropped.
    StepTimes(0.1f);
    EXPECT_NEAR(wind->volume, gust.volume, 1e-6f);
}

INSTANTIATE_TEST_SUITE_P(Speeds, WindTest,
                         testing::Values(Gust{"Four", 4.0f, 4.0f, 0.1f},
                                         Gust{"AtTheLeastSpeed", 2.0f, 4.0f, 0.0f},
                                         Gust{"FullAtTheTopOfTheScale", 6.0f, 4.0f, 0.2f},
                                         Gust{"PastTheScale", 20.0f, 4.0f, 0.2f},
                                         Gust{"NoScaleAboveTheLeastSpeed", 2.5f, 0.0f, 0.2f},
                                         Gust{"NoScaleAtTheLeastSpeed", 2.0f, 0.0f, 0.0f}),
                         testing_support::CaseName());

TEST_F(HandsMovementTest, OnTheGroundOrDeadTheWindDiesDown) {
    Travel(4.0f);
    StepTimes(0.1f);  // the ground has been checked
    wind->volume = 0.2f;
    // On the ground the wind loses 3 x 0.02 s = 6% of its volume a frame: 0.2 becomes 0.188. The
    // dead hero's wind below fades at the same rate although the hands are still in the air.
    engine.Step();
    EXPECT_NEAR(wind->volume, 0.2f * (1.0f - 0.02f * 3.0f), 1e-6f);

    Travel(4.0f, 8.0f);
    StepTimes(0.1f);
    EXPECT_NEAR(wind->volume, 0.1f, 1e-6f);
    hero.die = true;
    engine.Step();
    EXPECT_NEAR(wind->volume, 0.1f * (1.0f - 0.02f * 3.0f), 1e-6f);
    clock.seconds = 0.5f;
    // 3 x 0.5 s is one and a half times the volume; held at the whole, it ends at exactly 0
    // instead of a negative volume.
    engine.Step();
    EXPECT_EQ(wind->volume, 0.0f) << "a hitch fades it out, not below nothing";

    // Dead on the ground: no footsteps.
    clock.seconds = 0.02f;
    // The same walk gives a footstep every 0.1 s when the hero is alive, so the silence here comes
    // from its death.
    Travel(2.0f);
    EXPECT_TRUE(StepTimes(0.5f).empty());
}

// The game's own hero in world 1.
class PlayedHandsTest : public testing_support::PlayedWorldFixture {};

TEST_F(PlayedHandsTest, TheHeroHandsHangBeforeTheCameraAndARevivePutsThemBack) {
    game::Player& player = Open("World1V1");
    ASSERT_TRUE(player.hands && player.handsDynamicMovement);
    engine::GameObject& hands = *player.hands;
    const engine::Transform& camera = player._cam->transform();
    ASSERT_NE(hands.parent(), nullptr);
    EXPECT_EQ(hands.parent()->name(), "HandContainer");
    // Measured in the camera's own space, so that the camera's movement during the death and the
    // revival does not count as movement of the hands.
    const glm::vec3 rest = camera.InverseTransformPoint(hands.transform().position());
    EXPECT_NEAR(rest.z, 0.32f, 0.05f) << "in front of the camera";
    EXPECT_LT(rest.y, 0.0f) << "below the eye line";

    player.KillMe();
    StepSeconds(1.0f);
    ASSERT_TRUE(player.die);
    EXPECT_GT(glm::distance(camera.InverseTransformPoint(hands.transform().position()), rest), 0.5f)
        << "the dead hero's hands fell away";
    player.Revive();
    // Leaves a few frames after the revival, so the hands must also stay in place once their usual
    // movement runs again.
    StepSeconds(0.2f);
    EXPECT_FALSE(player.die);
    EXPECT_LT(glm::distance(camera.InverseTransformPoint(hands.transform().position()), rest),
              0.05f);
}

}  // namespace
