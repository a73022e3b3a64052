#include "platform/audio/SoundSynth.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <cstdlib>
#include <string>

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

// The looped sounds run their last sample into their first without a jump louder than their
// steps.
class LoopedSoundTest : public testing::TestWithParam<SoundKind> {};

TEST_P(LoopedSoundTest, LoopsWithoutAClick) {
    const auto looped = engine::SynthesizeClip(GetParam());
    int largestStep = 0;
    for (std::size_t i = 1; i < looped->samples.size(); ++i)
        largestStep = std::max(largestStep, std::abs(looped->samples[i] - looped->samples[i - 1]));
    EXPECT_LE(std::abs(looped->samples.front() - looped->samples.back()), largestStep);
}

INSTANTIATE_TEST_SUITE_P(, LoopedSoundTest, testing::Values(SoundKind::Wind, SoundKind::Music),
                         [](const testing::TestParamInfo<SoundKind>& info) {
                             return std::string(engine::SoundKindName(info.param));
                         });

// The music is bars of a steady beat, loud enough to carry under the effects and never at full
// scale, where it would clip once effects are laid over it.
TEST(SoundSynthTest, TheMusicIsWholeBarsBelowFullScale) {
    const auto music = engine::SynthesizeClip(SoundKind::Music);
    EXPECT_FLOAT_EQ(music->length(), 8.0f) << "four bars of four beats at 120 a minute";
    EXPECT_GT(Peak(*music), 10000);
    EXPECT_LT(Peak(*music), 32000);
}

}  // namespace
