#include <cmath>

#include "platform/render/ParticleSystem.h"
#include "support/RenderFixture.h"

namespace {

using engine::Color;
using Shape = engine::ParticleSystem::Shape;

// One big red particle in front of the camera, hanging still for the picture, against the sky.
class ParticleShapeRenderTest : public testing_support::RenderFixture {
  protected:
    ParticleShapeRenderTest() : camera(AddCamera({0, 0, -5}, {0, 0, 0})) {
        AddEnvironment();
        effect = &Create("Effect").AddComponent<engine::ParticleSystem>();
        effect->SetMaterial(std::make_shared<engine::Material>(Color{1, 1, 1, 1}));
        effect->startColor = {1, 0, 0, 1};
        effect->startSize = 2.0f;
        effect->startSpeed = 0.001f;
        effect->startLifetime = 1000.0f;
        effect->rateOverTime = 0.0f;
        effect->loop = false;
        effect->playOnAwake = false;
    }

    struct Coverage {
        int red = 0;         // pixels the particle paints red
        float reach = 0.0f;  // farthest of them from the particle's centre, in pixels
        Rgb centre{};
    };
    Coverage Draw(Shape shape, bool additive = false) {
        effect->shape = shape;
        effect->additive = additive;
        effect->Clear();
        effect->Emit(1);
        const engine::Texture image = Shoot();
        const glm::vec3 middle = camera.WorldToScreenPoint({0, 0, 0});
        Coverage coverage;
        coverage.centre = At(image, middle);
        for (int y = 0; y < kHeight; ++y) {
            for (int x = 0; x < kWidth; ++x) {
                const Rgb p = At(image, {float(x), float(y), 0});
                if (p.r < 200 || p.g > 140) continue;
                ++coverage.red;
                coverage.reach = std::max(coverage.reach, std::hypot(x - middle.x, y - middle.y));
            }
        }
        return coverage;
    }

    engine::Camera& camera;
    engine::ParticleSystem* effect = nullptr;
};

// A soft particle is a round glow inside the square's corners; a spark a thin streak reaching
// farther than the square's half; a ring leaves its middle clear.
TEST_F(ParticleShapeRenderTest, ShapesCoverTheirOwnPixels) {
    const Coverage square = Draw(Shape::Square);
    const Coverage soft = Draw(Shape::Soft);
    const Coverage spark = Draw(Shape::Spark);
    const Coverage ring = Draw(Shape::Ring);
    ASSERT_GT(square.red, 200);
    EXPECT_GT(soft.red, 0);
    EXPECT_LT(soft.red, square.red * 0.5);
    EXPECT_LT(soft.reach, square.reach * 0.75) << "the glow stays clear of the square's corners";
    EXPECT_GT(spark.red, 0);
    EXPECT_LT(spark.red, square.red * 0.4);
    EXPECT_GT(spark.reach, square.reach) << "a streak reaches beyond the square";
    EXPECT_GT(ring.red, 0);
    EXPECT_GT(ring.centre.g, 100) << "the sky shows through the ring's middle";
}

// Added light brightens what is behind without hiding it; a blended particle covers it.
TEST_F(ParticleShapeRenderTest, AdditiveParticlesAddToTheSky) {
    const Coverage blended = Draw(Shape::Square);
    const Coverage added = Draw(Shape::Square, true);
    EXPECT_LT(blended.centre.b, 40);
    EXPECT_GT(added.centre.b, 150);
    EXPECT_GT(added.centre.r, 240);
}

}  // namespace
