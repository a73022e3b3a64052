/*
 * Checks the values an AnimationCurve gives between, on and beyond its keys, for curves built by
 * the factories, from explicit keys, by AddKey and from JSON. Expected values are worked out by
 * hand from the Hermite form, so most comparisons allow a small rounding error.
 */
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "platform/animation/AnimationCurve.h"

namespace {

using engine::AnimationCurve;

TEST(AnimationCurveTest, DefaultEasesInAndOutAndHoldsBeyondItsKeys) {
    const AnimationCurve curve;
    struct Case {
        float time, value;
    };
    // 3t^2 - 2t^3 on 0..1.
    for (const Case& c : {Case{-1, 0}, Case{0, 0}, Case{0.25f, 0.15625f}, Case{0.5f, 0.5f},
                          Case{0.75f, 0.84375f}, Case{1, 1}, Case{3, 1}})
        EXPECT_NEAR(curve.Evaluate(c.time), c.value, 1e-6f) << "at " << c.time;
}

TEST(AnimationCurveTest, EaseInOutOverOtherSpansScalesTime) {
    const AnimationCurve toHalf = AnimationCurve::EaseInOut(0, 0, 0.5f, 1);
    // A time of 0.125 is a quarter of the 0.5 span, so it gives the default curve's value at 0.25:
    // 3 * 0.0625 - 2 * 0.015625 = 0.15625.
    EXPECT_NEAR(toHalf.Evaluate(0.125f), 0.15625f, 1e-6f);
    EXPECT_NEAR(toHalf.Evaluate(0.25f), 0.5f, 1e-6f);
    EXPECT_NEAR(toHalf.Evaluate(0.8f), 1.0f, 1e-6f);
}

TEST(AnimationCurveTest, TangentsShapeTheSegments) {
    // A straight line's slope as both tangents reproduces the line.
    const AnimationCurve line = AnimationCurve::Linear(0, 0, 2, 4);
    EXPECT_NEAR(line.Evaluate(0.5f), 1.0f, 1e-6f);
    EXPECT_NEAR(line.Evaluate(1.5f), 3.0f, 1e-6f);

    // Leaving (0, 0) with slope 1, arriving flat at (1, 1): at s = 0.5 the Hermite basis gives
    // 0.125 * 1 + 0.5 * 1 = 0.625.
    const AnimationCurve shaped({{0, 0, 0, 1}, {1, 1, 0, 0}, {2, 0, 0, 0}});
    EXPECT_NEAR(shaped.Evaluate(0.5f), 0.625f, 1e-6f);
    EXPECT_NEAR(shaped.Evaluate(1.5f), 0.5f, 1e-6f);

    // The new key lies before the existing one, so it must become the first. Both ends are flat,
    // and half-way from 0 to 2 gives 1; past the last key the 2 holds.
    AnimationCurve added = AnimationCurve::Constant(2);
    added.AddKey({-1, 0, 0, 0});
    EXPECT_NEAR(added.Evaluate(-0.5f), 1.0f, 1e-6f);
    EXPECT_NEAR(added.Evaluate(5.0f), 2.0f, 1e-6f);
}

TEST(AnimationCurveTest, LoadsKeysFromJsonAndFallsBackToTheDefaultOnMalformedData) {
    std::vector<std::string> errors;
    const AnimationCurve loaded = AnimationCurve::FromJson(
        nlohmann::json::parse(R"({"keys": [{"time": 0, "value": 1}, {"time": 2, "value": 3,
                                  "inTangent": 1, "outTangent": 1}]})"),
        errors);
    EXPECT_TRUE(errors.empty());
    EXPECT_NEAR(loaded.Evaluate(0), 1.0f, 1e-6f);
    EXPECT_NEAR(loaded.Evaluate(2), 3.0f, 1e-6f);

    // Each input must add exactly one error. The value 0.5 at the midpoint shows that the default
    // curve came back, not a flat one at 0 or 1.
    for (const char* bad :
         {R"({"keys": []})", R"([{"time": 0}])", R"("curve")", R"([{"time": "0", "value": 1}])"}) {
        errors.clear();
        const AnimationCurve fallback =
            AnimationCurve::FromJson(nlohmann::json::parse(bad), errors);
        EXPECT_EQ(errors.size(), 1u) << bad;
        EXPECT_NEAR(fallback.Evaluate(0.5f), 0.5f, 1e-6f) << bad;
    }
}

}  // namespace
