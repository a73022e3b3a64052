/*
 * Checks a particle effect by counting its live particles after set amounts of game time. The
 * fixture prepares a looping effect with no steady emission, bursts of 10 at 0 s and 5 at 0.5 s,
 * and a 1 s lifetime. Tests adjust those settings before the first engine step, then advance whole
 * frames and compare counts, so the order of settings, steps and checks matters.
 */
#include "platform/render/ParticleSystem.h"

#include "support/EngineFixture.h"

namespace {

class ParticleSystemTest : public testing_support::EngineFixture {
  protected:
    ParticleSystemTest() {
        effect.rateOverTime = 0;
        effect.startLifetime = 1.0f;
        effect.duration = 2.0f;
        effect.bursts = {{0.0f, 10}, {0.5f, 5}};
    }
    // Runs whole frames of 1/60 s until `seconds` of game time have passed.
    void RunFor(float seconds) { engine.Run(static_cast<long>(seconds * 60.0f + 0.5f)); }

    engine::ParticleSystem& effect = Create("Effect").AddComponent<engine::ParticleSystem>();
};

TEST_F(ParticleSystemTest, BurstsComeOutOnTimeAndParticlesLiveTheirLifetime) {
    engine.Step();
    EXPECT_TRUE(effect.isPlaying());
    EXPECT_EQ(effect.particleCount(), 10);
    // After the extra first step, 30 more frames reach the 0.5 s burst: 10 + 5 = 15.
    RunFor(0.5f);
    EXPECT_EQ(effect.particleCount(), 15);
    RunFor(0.52f);
    EXPECT_EQ(effect.particleCount(), 5) << "the first burst has died";
    // 60 more frames make 122 in all, about 2.03 s, just past the loop point; the 5 from 0.5 s
    // died at 1.5 s.
    RunFor(1.0f);
    EXPECT_EQ(effect.particleCount(), 10) << "the looping cycle bursts again at 2 s";
}

// Twice the simulation speed does in half the frames what normal speed does.
TEST_F(ParticleSystemTest, SimulationSpeedScalesTheEffectsTime) {
    effect.simulationSpeed = 2.0f;
    engine.Step();
    RunFor(0.25f);
    EXPECT_EQ(effect.particleCount(), 15);
    // 16 more frames make 32, which is 64/60 s of effect time, so the first burst is past its 1 s.
    RunFor(0.27f);
    EXPECT_EQ(effect.particleCount(), 5);
}

TEST_F(ParticleSystemTest, RateEmitsSteadilyAndStopLetsParticlesPlayOut) {
    effect.bursts.clear();
    effect.rateOverTime = 30.0f;
    engine.Step();
    RunFor(0.5f);
    EXPECT_NEAR(effect.particleCount(), 15, 1);
    effect.Stop();
    EXPECT_FALSE(effect.isPlaying());
    engine.Step();
    EXPECT_LE(effect.particleCount(), 16);
    RunFor(1.0f);
    EXPECT_EQ(effect.particleCount(), 0);
    effect.Play();
    EXPECT_TRUE(effect.isPlaying());
}

TEST_F(ParticleSystemTest, AOneShotEffectEndsAfterItsDuration) {
    effect.loop = false;
    engine.Step();
    RunFor(2.1f);
    EXPECT_FALSE(effect.isPlaying());
    RunFor(1.0f);
    EXPECT_EQ(effect.particleCount(), 0);
}

TEST_F(ParticleSystemTest, StartColourAndPositionApplyToNewParticles) {
    effect.playOnAwake = false;
    effect.gameObject().transform().SetPosition({3, 4, 5});
    effect.startColor = {1, 0, 0, 1};
    engine.Step();
    EXPECT_EQ(effect.particleCount(), 0) << "not playing on awake";
    effect.Emit(3);
    ASSERT_EQ(effect.particleCount(), 3);
    for (const auto& particle : effect.particles()) {
        EXPECT_EQ(particle.color, (engine::Color{1, 0, 0, 1}));
        EXPECT_EQ(particle.position, glm::vec3(3, 4, 5));
    }
}

}  // namespace
