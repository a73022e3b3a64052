#include "support/RenderFixture.h"

namespace {

// Looking level at the horizon over no ground: the sky, and the far skyline drawn into it.
class SkylineRenderTest : public testing_support::RenderFixture {
  protected:
    SkylineRenderTest() : camera(AddCamera({0, 0, 0}, {0, 0, 10})) {
        environment = &AddEnvironment();
        environment->skylineColor = {1, 0, 0, 1};
        environment->skylineHeight = 0.2f;
    }

    // How many pixels of the row just above the horizon (the picture's middle) are red.
    int RedJustAboveTheHorizon() {
        const engine::Texture image = Shoot();
        int red = 0;
        for (int x = 0; x < kWidth; ++x)
            red += At(image, {float(x), kHeight / 2.0f + 3.0f, 0}).r > 200 &&
                   At(image, {float(x), kHeight / 2.0f + 3.0f, 0}).b < 60;
        return red;
    }

    engine::Camera& camera;
    engine::Environment* environment = nullptr;
};

// Buildings of some heights stand along the whole horizon, none above the tallest; a skyline
// that does not show leaves the sky's gradient.
TEST_F(SkylineRenderTest, FarBuildingsStandAlongTheHorizon) {
    EXPECT_GT(RedJustAboveTheHorizon(), kWidth * 9 / 10);
    const engine::Texture image = Shoot();
    EXPECT_LT(At(image, {kWidth / 2.0f, kHeight - 3.0f, 0}).r, 200) << "above the tallest";
    environment->skylineColor.a = 0.0f;
    EXPECT_EQ(RedJustAboveTheHorizon(), 0);
}

}  // namespace
