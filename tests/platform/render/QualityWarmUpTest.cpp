#include "platform/render/QualityWarmUp.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

using engine::QualityWarmUp;
using engine::RenderQuality;

// Frame times by level, and the level the warm-up keeps within a 16 ms budget.
struct WarmUpCase {
    const char* name;
    std::vector<float> high, medium, low;  // a level's frames repeat its times
    RenderQuality kept;
};

class QualityWarmUpTest : public ::testing::TestWithParam<WarmUpCase> {};

TEST_P(QualityWarmUpTest, KeepsTheHighestLevelWhoseMedianFrameFits) {
    const WarmUpCase& c = GetParam();
    QualityWarmUp warmUp(0.016f);
    for (int frame = 0; !warmUp.done() && frame < 200; ++frame) {
        const auto& times = warmUp.quality() == RenderQuality::High     ? c.high
                            : warmUp.quality() == RenderQuality::Medium ? c.medium
                                                                        : c.low;
        warmUp.Add(times[std::size_t(frame) % times.size()]);
    }
    ASSERT_TRUE(warmUp.done());
    EXPECT_EQ(warmUp.quality(), c.kept);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, QualityWarmUpTest,
    ::testing::Values(
        WarmUpCase{"FastEnoughForHigh", {0.010f}, {0.008f}, {0.005f}, RenderQuality::High},
        // A few slow frames (the first at a level make buffers) do not move the median.
        WarmUpCase{"SpikesAreIgnored",
                   {0.010f, 0.010f, 0.010f, 0.090f},
                   {0.008f},
                   {0.005f},
                   RenderQuality::High},
        WarmUpCase{"MediumFits", {0.030f}, {0.012f}, {0.005f}, RenderQuality::Medium},
        WarmUpCase{"OnlyLowFits", {0.040f}, {0.020f}, {0.010f}, RenderQuality::Low},
        WarmUpCase{"NothingFitsLowIsKept", {0.090f}, {0.080f}, {0.050f}, RenderQuality::Low}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
