/*
 * Takes an AudioSource through playing, looping, one-shots and disabling, each test running once
 * with an AudioSystem added to the engine and once without one, under the same expectations. The
 * fixture's constructor picks the driver before it adds the system, then gives the source a clip;
 * the tests start sounds and step the engine in frames of 1/60 s. The listener's volume is static,
 * so its test needs no engine and puts the value back at the end.
 */
#include "platform/audio/AudioSource.h"

#include <cstdlib>

#include "platform/audio/AudioListener.h"
#include "platform/audio/SoundSynth.h"
#include "support/EngineFixture.h"

namespace {

// Sources with the mixer on SDL's dummy audio driver (or with no device at all): the time of
// each sound is kept the same either way.
class AudioSourceTest : public testing_support::EngineFixture,
                        public ::testing::WithParamInterface<bool> {
  protected:
    AudioSourceTest() {
        // Tests are heard by nobody: the silent driver, unless a run asks for another.
        setenv("SDL_AUDIODRIVER", "dummy", 0);
        // The 0 above keeps a driver already set in the environment.
        if (GetParam()) device = &engine.AddSystem<engine::AudioSystem>(true);
        source.clip = engine::SynthesizeClip(engine::SoundKind::Shout);  // 0.35 s
    }
    // Whole frames of 1/60 s.
    void RunFor(float seconds) { engine.Run(static_cast<long>(seconds * 60.0f + 0.5f)); }

    // A fatal assertion returns from its function, which a constructor does not allow, so the
    // device is checked here.
    void SetUp() override {
        if (device) {
            ASSERT_TRUE(device->hasDevice()) << "no mixer: is SDL_AUDIODRIVER set?";
        }
    }

    // Stays null in the NoDevice runs.
    engine::AudioSystem* device = nullptr;
    engine::AudioSource& source = Create("Source").AddComponent<engine::AudioSource>();
};

TEST_P(AudioSourceTest, AClipPlaysForItsLengthOverThePitch) {
    const struct {
        float pitch;
        float seconds;
    } cases[] = {{1.0f, 0.35f}, {2.0f, 0.175f}, {0.5f, 0.7f}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.pitch);
        source.pitch = c.pitch;
        source.Play();
        engine.Step();
        EXPECT_TRUE(source.isPlaying());
        // At pitch 1 this is 0.30 s, or 18 frames: with the step above, 19 frames make 0.317 s,
        // short of the clip's 0.35 s. The 6 frames of the next run bring it to 25, or 0.417 s,
        // past the end.
        RunFor(c.seconds - 0.05f);
        EXPECT_TRUE(source.isPlaying());
        RunFor(0.1f);
        EXPECT_FALSE(source.isPlaying());
    }
}

TEST_P(AudioSourceTest, LoopsPlayUntilStoppedAndOneShotsLayerOver) {
    source.loop = true;
    source.Play();
    const auto coin = engine::SynthesizeClip(engine::SoundKind::Coin);
    source.PlayOneShot(coin, 0.5f);
    EXPECT_EQ(source.lastPlayedClip(), coin);
    // More than five lengths of the 0.35 s clip, so only looping can keep it playing.
    RunFor(2.0f);
    EXPECT_TRUE(source.isPlaying());
    source.Stop();
    EXPECT_FALSE(source.isPlaying());

    source.loop = false;
    source.PlayOneShot(coin);
    EXPECT_FALSE(source.isPlaying()) << "one-shots are not the source's own clip";
    // A null clip is ignored: the last played clip stays the coin.
    source.PlayOneShot(nullptr);
    EXPECT_EQ(source.lastPlayedClip(), coin);
}

TEST_P(AudioSourceTest, DisablingTheSourceSilencesIt) {
    // Set before the first step, which is when the source starts by itself.
    source.playOnAwake = true;
    engine.Step();
    EXPECT_TRUE(source.isPlaying());
    // Silenced within the call: no frame runs before the check.
    source.gameObject().SetActive(false);
    EXPECT_FALSE(source.isPlaying());
    EXPECT_TRUE(errors.empty());
}

INSTANTIATE_TEST_SUITE_P(Devices, AudioSourceTest, ::testing::Bool(),
                         [](const auto& info) { return info.param ? "Mixer" : "NoDevice"; });

TEST(AudioListenerTest, TheGlobalVolumeStaysBetweenZeroAndOne) {
    const std::pair<float, float> cases[] = {{0.4f, 0.4f}, {-1.0f, 0.0f}, {3.0f, 1.0f}};
    for (const auto& [set, read] : cases) {
        engine::AudioListener::SetVolume(set);
        EXPECT_EQ(engine::AudioListener::volume(), read);
    }
    // The volume is shared by the whole process, so later tests would otherwise run with the last
    // case's value.
    engine::AudioListener::SetVolume(1.0f);
}

}  // namespace
