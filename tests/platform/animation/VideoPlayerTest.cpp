/*
 * Plays a short keyframed clip through the player and checks which frame it shows and where that
 * puts a 3D object and a UI element. The fixture builds the clip from JSON, sets 10 frames a
 * second and counts end-of-clip events. Each test starts playback, steps the engine for a span of
 * seconds and reads the frame, the play state and the poses.
 */
#include <gtest/gtest.h>

#include <memory>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "platform/animation/VideoPlayer.h"
#include "platform/ui/RectTransform.h"
#include "support/EngineFixture.h"
#include "support/GlmExpect.h"

namespace {

// A one-second clip at 10 frames a second: a 3D hand rising and a UI rope sliding right.
constexpr const char* kClip = R"({
  "name": "Tap", "length": 1.0, "loop": true,
  "tracks": [
    {"path": "Hand", "keys": [{"time": 0, "position": [0, 0, 0]}, {"time": 1, "position": [0, 10, 0]}]},
    {"path": "Rope", "keys": [{"time": 0, "position": [0, 0, 0]}, {"time": 1, "position": [100, 0, 0]}]}
  ]
})";

class VideoPlayerTest : public testing_support::EngineFixture {
  protected:
    VideoPlayerTest() {
        // Hides the fixture's own errors within the constructor, so the check below sees only what
        // parsing this clip reported.
        std::vector<std::string> errors;
        clip = std::make_shared<const engine::AnimationClip>(
            engine::AnimationClip::FromJson(nlohmann::json::parse(kClip), errors));
        EXPECT_TRUE(errors.empty());
        engine::GameObject& root = Create("Clip");
        hand = &Create("Hand", &root);
        rope = &Create("Rope", &root).AddComponent<engine::RectTransform>();
        player = &root.AddComponent<engine::VideoPlayer>();
        player->clip = engine::AssetRef<const engine::AnimationClip>("Tap", clip);
        player->frameRate = 10.0f;
        player->loopPointReached.Subscribe(*player, [this] { ++loops; });
    }
    // Steps are 1/60 s. Adding 0.5 before the cast rounds to the nearest count, so a float product
    // just under 33 still gives 33 steps for 0.55 s.
    void StepSeconds(float seconds) {
        for (int i = 0; i < static_cast<int>(seconds * 60.0f + 0.5f); ++i)
            engine.Step();
    }

    std::shared_ptr<const engine::AnimationClip> clip;
    engine::GameObject* hand = nullptr;
    engine::RectTransform* rope = nullptr;
    engine::VideoPlayer* player = nullptr;
    int loops = 0;
};

TEST_F(VideoPlayerTest, PlaysWholeFramesOnRealTimeAndMovesTheComposition) {
    player->Prepare();
    EXPECT_EQ(player->frameCount(), 10);
    EXPECT_EQ(player->frame(), 0);
    player->Play();
    // Paused game, running clip.
    engine.time().SetTimeScale(0.0f);
    // 0.55 s lies inside frame 5, and the pose is that of the frame's start, 0.5 s: the hand at 5
    // and not 5.5.
    StepSeconds(0.55f);
    EXPECT_EQ(player->frame(), 5);
    testing_support::ExpectNear(hand->transform().localPosition(), {0, 5, 0});
    EXPECT_FLOAT_EQ(rope->anchoredPosition.x, 50.0f);
}

TEST_F(VideoPlayerTest, LoopsRaisingTheEndEventAndStopsBackAtTheFirstFrame) {
    player->Play();
    // Two and a half passes cross the end twice and stop at frame 5 of the third.
    StepSeconds(2.5f);
    EXPECT_EQ(loops, 2);
    EXPECT_TRUE(player->isPlaying());
    EXPECT_EQ(player->frame(), 5);
    player->Stop();
    EXPECT_FALSE(player->isPlaying());
    EXPECT_EQ(player->frame(), 0);
    testing_support::ExpectNear(hand->transform().localPosition(), {0, 0, 0});
}

TEST_F(VideoPlayerTest, AClipThatDoesNotLoopHoldsItsLastFrame) {
    player->isLooping = false;
    player->Play();
    StepSeconds(1.5f);
    // The end event is raised for a clip that does not loop too. Frames count from 0, so the last
    // of ten is 9.
    EXPECT_EQ(loops, 1);
    EXPECT_FALSE(player->isPlaying());
    EXPECT_EQ(player->frame(), 9);
}

TEST_F(VideoPlayerTest, WithoutAClipNothingPlaysAndFramesStayAtZero) {
    player->clip = {};
    player->Play();
    StepSeconds(0.5f);
    EXPECT_FALSE(player->isPlaying());
    EXPECT_EQ(player->frameCount(), 0);
    // With no frames to choose from, a requested frame falls back to 0.
    player->SetFrame(7);
    EXPECT_EQ(player->frame(), 0);
}

}  // namespace
