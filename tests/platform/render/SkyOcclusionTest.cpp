#include "platform/render/SkyOcclusion.h"

#include <gtest/gtest.h>

#include <glm/gtc/matrix_transform.hpp>

#include "platform/render/MeshRenderer.h"
#include "support/EngineFixture.h"

namespace {

using engine::Color;
using engine::SkyOcclusion;

// A camera looking level down +Z from eye height, so the horizon runs across the middle of the
// screen (clip-space height 0) and every band's sky reaches down to it.
class SkyOcclusionTest : public testing_support::EngineFixture {
  protected:
    void AddBox(const glm::vec3& centre, const glm::vec3& size, float alpha = 1.0f) {
        engine::GameObject& object = Create("Box");
        object.transform().SetPosition(centre);
        object.transform().SetLocalScale(size);
        auto& renderer = object.AddComponent<engine::MeshRenderer>();
        renderer.SetPrimitive(engine::PrimitiveType::Box);
        renderer.SetMaterial(std::make_shared<engine::Material>(Color{0.5f, 0.5f, 0.5f, alpha}));
        renderers.push_back(&renderer);
    }

    // Each band's cutoff, the sky reaching down to the horizon.
    std::vector<float> Cutoffs() {
        occlusion.Build(renderers, viewProjection);
        std::vector<float> cutoffs;
        for (int band = 0; band < SkyOcclusion::kBands; ++band)
            cutoffs.push_back(occlusion.Cutoff(band, 0.0f));
        return cutoffs;
    }

    const glm::vec3 eye{0, 1.6f, 0};
    const glm::mat4 viewProjection = glm::perspective(glm::radians(60.0f), 0.5625f, 0.3f, 1000.0f) *
                                     glm::lookAt(eye, eye + glm::vec3(0, 0, 1), glm::vec3(0, 1, 0));
    std::vector<engine::MeshRenderer*> renderers;
    SkyOcclusion occlusion;
};

TEST_F(SkyOcclusionTest, ATallBuildingHidesTheSkyOfTheBandsItCoversWhole) {
    // Seen through the right half of the screen, up over its top (lookAt mirrors x: the
    // building at negative x is on the right).
    AddBox({-6, 50, 20}, {12, 100, 10});
    const std::vector<float> cutoffs = Cutoffs();
    for (int band = 0; band < SkyOcclusion::kBands / 2; ++band)
        EXPECT_EQ(cutoffs[std::size_t(band)], 0.0f) << "open sky in band " << band;
    for (int band = SkyOcclusion::kBands / 2 + 1; band < SkyOcclusion::kBands; ++band)
        EXPECT_GE(cutoffs[std::size_t(band)], 1.0f) << "hidden sky in band " << band;
}

TEST_F(SkyOcclusionTest, ALowBuildingHidesTheSkyUpToItsRoofOnly) {
    AddBox({0, 3, 20}, {40, 6, 10});  // across the screen, its roof 4.4 above the eye
    for (float cutoff : Cutoffs()) {
        EXPECT_GT(cutoff, 0.2f);
        // The roof's nearer edge is seen at 4.4 / 15 of the half screen's height at tan 30°.
        EXPECT_LE(cutoff, 4.4f / 15.0f / std::tan(glm::radians(30.0f)) + 1e-4f);
    }
}

// A tower standing on a low block hides the band up to the tower's top, though neither reaches
// from the horizon to there alone.
TEST_F(SkyOcclusionTest, StackedBoxesHideTheSkyTogether) {
    AddBox({-6, 52, 20}, {12, 96, 10});  // the tower, from 4 to 100 up, over the right half
    AddBox({0, 2, 20}, {40, 4, 10});     // the block under it, across the screen
    const std::vector<float> cutoffs = Cutoffs();
    for (int band = SkyOcclusion::kBands / 2 + 1; band < SkyOcclusion::kBands; ++band)
        EXPECT_GE(cutoffs[std::size_t(band)], 1.0f) << "hidden sky in band " << band;
    for (int band = 0; band < SkyOcclusion::kBands / 2; ++band)
        EXPECT_LT(cutoffs[std::size_t(band)], 1.0f) << "open sky over the block in band " << band;
}

// What does not reach down to the horizon, lets through what is seen of it, or lies partly
// behind the camera hides nothing: the sky is drawn as before there.
TEST_F(SkyOcclusionTest, WhatDoesNotSurelyCoverTheBandHidesNothing) {
    AddBox({0, 12, 20}, {40, 8, 2});          // a floating sign, sky below it
    AddBox({0, 50, 30}, {40, 100, 2}, 0.5f);  // a glass wall
    AddBox({0, 50, 0}, {40, 100, 4});         // a wall the camera stands in
    for (float cutoff : Cutoffs())
        EXPECT_EQ(cutoff, 0.0f);
}

// The sky is drawn in pixel rectangles of the viewport: bands that start at the same height
// share one, and a band's edges are rounded outwards to whole pixels.
TEST_F(SkyOcclusionTest, TheSkyIsDrawnInRectanglesOfWholePixels) {
    std::vector<glm::ivec4> rectangles;
    occlusion.Build(renderers, viewProjection);
    occlusion.Rectangles(glm::inverse(viewProjection), eye, 540, 960, rectangles);
    EXPECT_EQ(rectangles, (std::vector<glm::ivec4>{{0, 480, 540, 480}})) << "the top half";

    AddBox({-6, 50, 20}, {12, 100, 10});  // hides the right half's sky
    occlusion.Build(renderers, viewProjection);
    occlusion.Rectangles(glm::inverse(viewProjection), eye, 540, 960, rectangles);
    ASSERT_EQ(rectangles.size(), 1u);
    EXPECT_EQ(rectangles[0].x, 0);
    EXPECT_EQ(rectangles[0].y, 480);
    // Up to the band the building's edge runs through, rounded out to a 4-pixel block.
    EXPECT_GE(rectangles[0].z, 270);
    EXPECT_LE(rectangles[0].z, 270 + 540 / SkyOcclusion::kBands + 4);
    EXPECT_EQ(rectangles[0].z % 4, 0);
}

}  // namespace
