#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "platform/path/BezierSpline.h"
#include "support/EngineFixture.h"
#include "support/GlmExpect.h"

namespace {

using testing_support::ExpectNear;

using engine::BezierSpline;

TEST(BezierSplineTest, StartsAndEndsOnItsEndPointsAndFollowsThemWhenMoved) {
    BezierSpline spline({{0, 0, 0}, {1, 2, 0}, {3, 2, 1}, {6, 0, 0}});
    ExpectNear(spline.GetPosition(0.0f), {0, 0, 0});
    ExpectNear(spline.GetPosition(1.0f), {6, 0, 0});
    ExpectNear(spline.GetPosition(-2.0f), {0, 0, 0});
    ExpectNear(spline.GetPosition(7.0f), {6, 0, 0});

    // A moving target: the end moves, the curve follows at once.
    spline.SetControlPoint(3, {6, 5, 0});
    ExpectNear(spline.GetPosition(1.0f), {6, 5, 0});
    spline.SetControlPoint(0, {-1, 0, 0});
    ExpectNear(spline.GetPosition(0.0f), {-1, 0, 0});
}

TEST(BezierSplineTest, TwoPointsGiveAStraightLineEvenlyParameterised) {
    BezierSpline spline;
    spline.AddControlPoint({0, 0, 0});
    spline.AddControlPoint({4, 0, 8});
    ExpectNear(spline.GetPosition(0.25f), {1, 0, 2});
    ExpectNear(spline.GetPosition(0.5f), {2, 0, 4});
    EXPECT_NEAR(spline.length(), std::sqrt(80.0f), 1e-4f);
}

TEST(BezierSplineTest, HandleLengthFactorShapesTheCurveAtItsPoint) {
    // Through (0,0), (1,1), (2,0): the middle point's handles lie along x, each f * sqrt(2) long;
    // the first point's out handle is (1/3, 1/3). Half-way along the first segment the curve is at
    // ((5 - 3 sqrt(2) f) / 8, 5 / 8), and t = 0.25 is that place by symmetry.
    struct Case {
        float factor, x;
    };
    for (const Case& c :
         {Case{1.0f / 3.0f, 0.448223f}, Case{0.01f, 0.619697f}, Case{0.0f, 0.625f}}) {
        BezierSpline spline({{0, 0, 0}, {1, 1, 0}, {2, 0, 0}});
        spline.SetHandleLength(1, c.factor);
        ExpectNear(spline.GetPosition(0.25f), {c.x, 0.625f, 0});
        ExpectNear(spline.GetPosition(0.5f), {1, 1, 0});
    }
    EXPECT_FLOAT_EQ(BezierSpline({{0, 0, 0}}).GetHandleLength(0),
                    BezierSpline::kDefaultHandleLength);
}

TEST(BezierSplineTest, ClosedSplineReturnsToItsStart) {
    BezierSpline spline({{0, 0, 0}, {4, 0, 0}, {4, 0, 4}, {0, 0, 4}}, true);
    EXPECT_EQ(spline.segmentCount(), 4);
    ExpectNear(spline.GetPosition(1.0f), {0, 0, 0});
    // By symmetry the half-way point is the opposite corner.
    ExpectNear(spline.GetPosition(0.5f), {4, 0, 4}, 1e-3f);
}

// Collects the logged errors.
class BezierSplineLogTest : public testing_support::EngineFixture {};

TEST_F(BezierSplineLogTest, DegenerateSplinesAndBadIndicesAreHarmless) {
    BezierSpline empty;
    ExpectNear(empty.GetPosition(0.5f), {0, 0, 0});
    ExpectNear(empty.GetSegmentPosition(0, 0.5f), {0, 0, 0});
    BezierSpline single({{2, 3, 4}});
    ExpectNear(single.GetPosition(0.7f), {2, 3, 4});
    ExpectNear(single.GetSegmentPosition(0, 0.5f), {2, 3, 4});
    BezierSpline same({{1, 1, 1}, {1, 1, 1}});
    ExpectNear(same.GetPosition(0.5f), {1, 1, 1});

    single.SetControlPoint(5, {9, 9, 9});
    single.SetHandleLength(-1, 0.5f);
    EXPECT_EQ(errors.size(), 2u);
    ExpectNear(single.GetPosition(0.0f), {2, 3, 4});
}

}  // namespace
