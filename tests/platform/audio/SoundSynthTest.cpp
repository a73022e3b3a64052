#include "platform/audio/SoundSynth.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <cstdlib>

namespace {

using engine::SoundKind;

int Peak(const engine::AudioClip& clip) {
    int peak = 0;
    for (int16_t sample : clip.samples)
        peak = std::max(peak, std::abs(int(sample)));
    return peak;
}

TEST(SoundSynthTest, EveryKindIsAudibleShortAndRepeatable) {
    for (int k = 0; k <= static_cast<int>(SoundKind::Coin); ++k) {
        const auto kind = static_cast<SoundKind>(k);
        SCOPED_TRACE(std::string(engine::SoundKindName(kind)));
        const auto pool = engine::SynthesizePool(kind, 3);
        ASSERT_EQ(pool.size(), 3u);
        const auto& clip = *pool[0];
        EXPECT_GT(clip.length(), 0.05f);
        EXPECT_LT(clip.length(), 4.0f);
        EXPECT_GT(Peak(clip), 6000) << "audible";
        EXPECT_EQ(engine::SynthesizeClip(kind, 0)->samples, clip.samples) << "repeatable";
        EXPECT_NE(pool[1]->samples, clip.samples) << "variants differ";
    }
}

// A variant is read from a clip's name in data ("Hit 2"): any whole number makes a clip.
TEST(SoundSynthTest, AVariantOfAnySizeMakesAClip) {
    for (int variant : {7, 1'000'000'000, INT_MAX})
        EXPECT_GT(Peak(*engine::SynthesizeClip(SoundKind::Hit, variant)), 6000) << variant;
}

// The wind loops: its last sample runs into its first without a jump louder than its steps.
TEST(SoundSynthTest, WindLoopsWithoutAClick) {
    const auto wind = engine::SynthesizeClip(SoundKind::Wind);
    int largestStep = 0;
    for (std::size_t i = 1; i < wind->samples.size(); ++i)
        largestStep = std::max(largestStep, std::abs(wind->samples[i] - wind->samples[i - 1]));
    EXPECT_LE(std::abs(wind->samples.front() - wind->samples.back()), largestStep);
}

}  // namespace
