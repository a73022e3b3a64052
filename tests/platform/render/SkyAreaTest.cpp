#include "platform/render/SkyArea.h"

#include <gtest/gtest.h>

#include <glm/gtc/matrix_transform.hpp>

namespace {

struct SkyCase {
    const char* name;
    glm::vec3 eye;
    glm::vec3 looking;  // a point the camera looks at
    glm::vec3 up;
    float area;  // of the sky in clip space, where the whole screen is 4
};

// The shoelace formula over the polygon's corners.
float AreaOf(const engine::SkyArea& sky) {
    float twice = 0.0f;
    for (int i = 0; i < sky.count; ++i) {
        const glm::vec2 a = sky.corners[std::size_t(i)];
        const glm::vec2 b = sky.corners[std::size_t((i + 1) % sky.count)];
        twice += a.x * b.y - b.x * a.y;
    }
    return twice * 0.5f;
}

class SkyAreaTest : public testing::TestWithParam<SkyCase> {};

// The renderer fills only this polygon with the sky, so every screen point whose view rises must
// lie in it and no point whose view falls; the area tells both at once for these views, and a
// point above and below the horizon line checks the side.
TEST_P(SkyAreaTest, CoversTheScreenWhereTheViewRises) {
    const SkyCase& sky = GetParam();
    const glm::mat4 viewProjection = glm::perspective(glm::radians(60.0f), 0.5625f, 0.3f, 1000.0f) *
                                     glm::lookAt(sky.eye, sky.looking, sky.up);
    const engine::SkyArea area = engine::SkyArea::Of(glm::inverse(viewProjection), sky.eye);
    EXPECT_NEAR(AreaOf(area), sky.area, 1e-3f);  // counter-clockwise, so positive
    if (sky.area > 0.0f && sky.area < 4.0f) {
        // The camera looks level: the centre of the screen's top half sees sky, the bottom's not.
        const auto inside = [&](glm::vec2 p) {
            for (int i = 0; i < area.count; ++i) {
                const glm::vec2 a = area.corners[std::size_t(i)];
                const glm::vec2 b = area.corners[std::size_t((i + 1) % area.count)];
                if ((b.x - a.x) * (p.y - a.y) - (b.y - a.y) * (p.x - a.x) < 0.0f) return false;
            }
            return true;
        };
        EXPECT_TRUE(inside({0.1f, 0.5f}));
        EXPECT_FALSE(inside({0.1f, -0.5f}));
    }
}

INSTANTIATE_TEST_SUITE_P(
    Views, SkyAreaTest,
    testing::Values(SkyCase{"Level", {0, 1.6f, 0}, {0, 1.6f, 10}, {0, 1, 0}, 2.0f},
                    SkyCase{"LevelHighUp", {3, 40, -2}, {3, 40, 8}, {0, 1, 0}, 2.0f},
                    SkyCase{"RolledLevel", {0, 1.6f, 0}, {0, 1.6f, 10}, {1, 1, 0}, 2.0f},
                    SkyCase{"Upwards", {0, 1.6f, 0}, {0, 11.6f, 1}, {0, 0, 1}, 4.0f},
                    SkyCase{"Downwards", {0, 9, 0}, {0, 0, 1}, {0, 0, 1}, 0.0f}),
    [](const testing::TestParamInfo<SkyCase>& info) { return info.param.name; });

}  // namespace
