#include "support/RenderFixture.h"

namespace {

// A white ball on an outlined layer in front of the camera, against the sky.
class OutlineRenderTest : public testing_support::RenderFixture {
  protected:
    static constexpr int kOutlinedLayer = 16;

    OutlineRenderTest() : camera(AddCamera({0, 0, -5}, {0, 0, 0})) {
        AddEnvironment();
        AddLight({0.2f, -0.3f, 1.0f});
        ball = &AddPrimitive(engine::PrimitiveType::Sphere, {0, 0, 0}, {1, 1, 1, 1});
        ball->gameObject().SetLayer(kOutlinedLayer);
        ball->transform().SetLocalScale(glm::vec3(2.0f));
    }

    // The pixel just outside the ball's right edge.
    Rgb Rim(const engine::Texture& image) {
        const glm::vec3 edge = camera.WorldToScreenPoint({1.0f, 0, 0});
        return At(image, edge + glm::vec3(1.0f, 0, 0));
    }
    static bool Dark(const Rgb& p) { return p.r < 40 && p.g < 40 && p.b < 60; }

    engine::Camera& camera;
    engine::MeshRenderer* ball = nullptr;
};

// Switched on, a dark line runs round the ball's edge and leaves its face lit; off, or on a
// layer that is not outlined, the sky shows there.
TEST_F(OutlineRenderTest, TheSwitchDrawsALineRoundWhatStandsOnTheOutlinedLayers) {
    EXPECT_FALSE(renderer->outlines());
    EXPECT_FALSE(Dark(Rim(Shoot())));
    renderer->SetOutlines(true);
    renderer->outlineWidth = 12.0f;  // 3 pixels of this small window
    const engine::Texture outlined = Shoot();
    EXPECT_TRUE(Dark(Rim(outlined)));
    EXPECT_GT(At(outlined, camera.WorldToScreenPoint({0, 0, -1})).r, 100) << "the face stays lit";
    const int before = renderer->drawCalls();
    ball->gameObject().SetLayer(0);
    EXPECT_FALSE(Dark(Rim(Shoot())));
    EXPECT_EQ(renderer->drawCalls(), before - 1) << "one draw less: the hull's";
}

}  // namespace
