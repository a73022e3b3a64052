/*
 * Checks the strip of vertices that a line builds to face a given camera. Each point yields two
 * vertices, at 2i and 2i + 1, one on either side of it, with width and colour blended by distance
 * along the line.
 */
#include "platform/render/LineRenderer.h"

#include <glm/geometric.hpp>

#include "support/EngineFixture.h"

namespace {

class LineRendererTest : public testing_support::EngineFixture {
  protected:
    engine::LineRenderer& line = Create("Line").AddComponent<engine::LineRenderer>();
};

TEST_F(LineRendererTest, TheRibbonNarrowsAlongItsLengthAndFacesTheCamera) {
    line.SetPositions({{0, 0, 0}, {1, 0, 0}, {4, 0, 0}});
    line.startWidth = 1.0f;
    line.endWidth = 0.5f;
    line.widthMultiplier = 2.0f;
    line.startColor = {1, 0, 0, 1};
    line.endColor = {0, 0, 1, 1};
    const glm::vec3 camera{2, 0, -10};
    const auto ribbon = line.BuildRibbon(camera);
    ASSERT_EQ(ribbon.size(), 6u);

    // Widths follow the distance along the line, not the point index: 1/4 of the way at point 1.
    const float widths[] = {2.0f, 1.75f, 1.0f};
    for (int i = 0; i < 3; ++i) {
        const glm::vec3 across = ribbon[2 * i + 1].position - ribbon[2 * i].position;
        EXPECT_NEAR(glm::length(across), widths[i], 1e-5f) << i;
        EXPECT_NEAR(glm::dot(across, glm::vec3(1, 0, 0)), 0.0f, 1e-5f) << "across the line";
        EXPECT_NEAR(glm::dot(across, glm::normalize(camera - line.GetPosition(i))), 0.0f, 1e-5f)
            << "square to the view";
    }
    EXPECT_NEAR(ribbon[2].color.r, 0.75f, 1e-5f);
    EXPECT_NEAR(ribbon[2].color.b, 0.25f, 1e-5f);
}

TEST_F(LineRendererTest, LocalPointsFollowTheObject) {
    line.useWorldSpace = false;
    line.gameObject().transform().SetPosition({0, 5, 0});
    line.SetPositions({{0, 0, 0}, {1, 0, 0}});
    const auto ribbon = line.BuildRibbon({0, 5, -10});
    // The two vertices of a pair lie evenly about their point, so their mean gives back the point
    // in world space.
    EXPECT_NEAR((ribbon[0].position.y + ribbon[1].position.y) / 2, 5.0f, 1e-5f);
}

TEST_F(LineRendererTest, DegenerateLinesDrawNothingAndBadIndicesAreRefused) {
    line.SetPositionCount(1);
    EXPECT_TRUE(line.BuildRibbon({0, 0, -10}).empty());
    // Every point in one place, and a segment pointing at the camera: no NaN sides.
    line.SetPositions({{0, 0, 0}, {0, 0, 0}, {0, 0, 5}});
    // An empty ribbon would pass as well; what matters is that no side comes from normalising a
    // zero vector.
    for (const auto& vertex : line.BuildRibbon({0, 0, -10}))
        EXPECT_FALSE(glm::any(glm::isnan(vertex.position)));

    // Valid indices are 0 to 2, so 3 is one past the end: it logs an error and does not grow the
    // line. Reading a bad index gives zero.
    line.SetPosition(3, {1, 1, 1});
    EXPECT_EQ(errors.size(), 1u);
    EXPECT_EQ(line.GetPosition(-1), glm::vec3(0.0f));
}

}  // namespace
