#include <epoxy/gl.h>
#include <unistd.h>

#include "platform/render/LineRenderer.h"
#include "support/RenderFixture.h"

namespace {

using engine::Color;
using engine::PrimitiveType;

// A red box facing the camera, lit from behind the camera; a yellow line below it; the sky.
// Drawn through an ES context and through the desktop core context of the fallback.
class RenderTest : public testing_support::RenderFixture,
                   public ::testing::WithParamInterface<bool> {
  protected:
    RenderTest()
        : RenderFixture(GetParam()),
          camera(AddCamera({0, 0, -5}, {0, 0, 0})),
          box(AddPrimitive(PrimitiveType::Box, {0, 0, 0}, {1, 0, 0, 1})),
          line(Create("Line").AddComponent<engine::LineRenderer>()) {
        AddEnvironment();
        AddLight({0.2f, -0.3f, 1.0f});
        line.SetPositions({{-3, -1.5f, 0}, {3, -1.5f, 0}});
        line.startWidth = line.endWidth = 0.3f;
        line.SetMaterial(std::make_shared<engine::Material>(Color{1, 1, 0, 1}));
    }

    glm::vec3 BoxFace() const { return camera.WorldToScreenPoint({0, 0, -0.5f}); }
    glm::vec3 OnLine() const { return camera.WorldToScreenPoint({1.0f, -1.5f, 0}); }
    glm::vec3 Sky() const { return {kWidth / 2.0f, kHeight - 3.0f, 0}; }

    engine::Camera& camera;
    engine::MeshRenderer& box;
    engine::LineRenderer& line;
};

TEST_P(RenderTest, DrawsTheLitBoxTheLineAndTheSky) {
    const engine::Texture image = Shoot();
    ASSERT_EQ(image.width, kWidth);
    ASSERT_EQ(image.height, kHeight);

    const Rgb face = At(image, BoxFace());
    EXPECT_GT(face.r, 170) << "the lit face is bright red";
    EXPECT_LT(face.g, 40);
    EXPECT_LT(face.b, 40);
    const Rgb onLine = At(image, OnLine());
    EXPECT_GT(onLine.r, 200);
    EXPECT_GT(onLine.g, 200);
    EXPECT_LT(onLine.b, 60);
    // Looking level, the top of the screen is well up the sky gradient towards its top colour.
    const Rgb sky = At(image, Sky());
    EXPECT_GT(sky.b, 200);
    EXPECT_LT(sky.r, 140);
    EXPECT_EQ(renderer->glErrors(), 0);
    EXPECT_EQ(window->glES(), GetParam());
}

TEST_P(RenderTest, SwitchedOffRenderersAreNotDrawn) {
    const std::vector<std::function<void()>> switches{
        [&] {
            box.SetEnabled(false);
            line.SetEnabled(false);
        },
        [&] {
            box.gameObject().SetActive(false);
            line.gameObject().SetActive(false);
        },
    };
    for (const auto& switchOff : switches) {
        switchOff();
        const engine::Texture image = Shoot();
        EXPECT_LT(At(image, BoxFace()).r, 200) << "sky where the box was";
        EXPECT_GT(At(image, BoxFace()).b, 150);
        EXPECT_GT(At(image, OnLine()).b, 150);
        box.SetEnabled(true);
        line.SetEnabled(true);
        box.gameObject().SetActive(true);
        line.gameObject().SetActive(true);
    }
}

// The frame draws from the components that are live: a destroyed box is gone from the next frame
// on, and a camera switched off hands the view to the next one.
TEST_P(RenderTest, DestroyedRenderersAndSwitchedOffCamerasLeaveTheFrame) {
    engine::GameObject& other = Create("Other Camera");
    other.transform().SetPosition({0, 0, -5});
    other.transform().LookAt({0, 5, 0});
    other.AddComponent<engine::Camera>();
    camera.SetEnabled(false);
    EXPECT_GT(At(Shoot(), BoxFace()).b, 150) << "the other camera looks up into the sky";
    camera.SetEnabled(true);
    EXPECT_GT(At(Shoot(), BoxFace()).r, 170) << "the main camera sees the box again";

    engine.Destroy(box.gameObject());
    const engine::Texture image = Shoot();
    EXPECT_GT(At(image, BoxFace()).b, 150) << "sky where the box was";
    EXPECT_EQ(renderer->glErrors(), 0);
}

TEST_P(RenderTest, ABaseColourChangeShowsInTheNextFrame) {
    box.material()->SetColor(engine::Material::kBaseColor, {0, 1, 0, 1});
    const Rgb face = At(Shoot(), BoxFace());
    EXPECT_GT(face.g, 170);
    EXPECT_LT(face.r, 40);
}

// Copies of a mesh whose materials differ in their numbers share one draw, each in its own: a
// glowing box beside the plain one, drawn in as many calls as two plain boxes.
TEST_P(RenderTest, MaterialsSharingADrawEachShowTheirOwnNumbers) {
    box.transform().SetPosition({-1.2f, 0, 0});
    engine::MeshRenderer& lamp = AddPrimitive(PrimitiveType::Box, {1.2f, 0, 0}, {0, 0, 0, 1});
    const std::shared_ptr<engine::Material> glow = lamp.sharedMaterials().front();
    glow->SetColor(engine::Material::kEmissionColor, {0, 0.9f, 0, 1});
    lamp.SetMaterial(box.sharedMaterials().front());
    Shoot();
    const int draws = renderer->drawCalls();
    lamp.SetMaterial(glow);
    const engine::Texture image = Shoot();
    const Rgb plain = At(image, camera.WorldToScreenPoint({-1.2f, 0, -0.5f}));
    const Rgb glowing = At(image, camera.WorldToScreenPoint({1.2f, 0, -0.5f}));
    EXPECT_GT(plain.r, 170);
    EXPECT_LT(plain.g, 40);
    EXPECT_GT(glowing.g, 200);
    EXPECT_LT(glowing.r, 40);
    EXPECT_EQ(renderer->drawCalls(), draws);
}

// A main texture shows the right way up: its top row at the top of the face.
TEST_P(RenderTest, TheMainTextureTintsTheFaceTheRightWayUp) {
    auto texture = std::make_shared<engine::Texture>(
        engine::Texture{1, 2, {255, 0, 0, 255, /* bottom row */ 0, 255, 0, 255}});
    box.material()->SetColor(engine::Material::kBaseColor, {1, 1, 1, 1});
    box.material()->SetMainTexture(texture);
    const engine::Texture image = Shoot();
    const Rgb upper = At(image, camera.WorldToScreenPoint({0, 0.25f, -0.5f}));
    const Rgb lower = At(image, camera.WorldToScreenPoint({0, -0.25f, -0.5f}));
    EXPECT_GT(upper.r, 170);
    EXPECT_LT(upper.g, 60);
    EXPECT_GT(lower.g, 170);
    EXPECT_LT(lower.r, 60);
}

// Overlays (the UI canvas) draw over the 3D pass, in the frame the screenshot sees.
TEST_P(RenderTest, OverlaysDrawOverTheSceneUntilRemoved) {
    const glm::vec3 face = BoxFace();
    const int id = renderer->AddOverlay([&] {
        glEnable(GL_SCISSOR_TEST);
        glScissor(int(face.x) - 2, int(face.y) - 2, 5, 5);
        glClearColor(1, 0, 1, 1);
        glClear(GL_COLOR_BUFFER_BIT);
        glDisable(GL_SCISSOR_TEST);
    });
    const Rgb covered = At(Shoot(), face);
    EXPECT_GT(covered.b, 250);
    EXPECT_GT(covered.r, 250);

    renderer->RemoveOverlay(id);
    EXPECT_LT(At(Shoot(), face).b, 40);
}

// Components that went live before the render system was added are drawn too.
class LateSystemRenderTest : public testing_support::EngineFixture {
  protected:
    static constexpr int kSide = 64;

    LateSystemRenderTest() : EngineFixture(Windowed()) {}
    static engine::EngineConfig Windowed() {
        engine::EngineConfig config;
        config.headless = false;
        return config;
    }
};

TEST_F(LateSystemRenderTest, DrawsTheComponentsThatWereLiveBeforeIt) {
    auto& window = engine.AddSystem<engine::Window>(engine, engine::WindowOptions{kSide, kSide});
    ASSERT_TRUE(window.isOpen());
    engine::GameObject& eye = Create("Camera");
    eye.transform().SetPosition({0, 0, -5});
    eye.AddComponent<engine::Camera>();
    eye.AddComponent<engine::Light>();
    auto& box = Create("Box").AddComponent<engine::MeshRenderer>();
    box.SetPrimitive(PrimitiveType::Box);
    box.SetMaterial(std::make_shared<engine::Material>(Color{1, 0, 0, 1}));
    box.gameObject().AddComponent<engine::Environment>().fog = false;

    auto& renderer = engine.AddSystem<engine::RenderSystem>(engine, window);
    const std::string path = (std::filesystem::temp_directory_path() /
                              ("webhero-late-" + std::to_string(::getpid()) + ".png"))
                                 .string();
    renderer.RequestScreenshot(path);
    engine.Step();
    const engine::Texture image = engine::ReadPng(path);
    std::filesystem::remove(path);
    ASSERT_EQ(image.width, kSide);
    const uint32_t middle = image.Pixel(kSide / 2, kSide / 2);
    EXPECT_GT(int(middle >> 24), 100) << "the box, not the sky";
    EXPECT_LT(int(middle >> 8 & 255), 60);
}

INSTANTIATE_TEST_SUITE_P(Contexts, RenderTest, ::testing::Bool(),
                         [](const auto& info) { return info.param ? "ES" : "Core"; });

// A box above the ground, the light slanting down along +X: the ground beside the box on the
// far side of the light is in its shadow, the ground on the near side is not. A caster far
// away must not spread the shadow map so thin that the near shadow is lost.
using ShadowTest = testing_support::RenderFixture;

TEST_F(ShadowTest, ABoxShadowsTheGroundAwayFromTheLight) {
    engine::Camera& camera = AddCamera({0, 6, -6}, {0, 0, 0});
    AddEnvironment();
    AddLight({1, -1, 0});
    AddPrimitive(PrimitiveType::Plane, {0, 0, 0}, {0.8f, 0.8f, 0.8f, 1}).castShadows = false;
    AddPrimitive(PrimitiveType::Box, {0, 1, 0}, {0.8f, 0.8f, 0.8f, 1});
    for (bool farCaster : {false, true}) {
        if (farCaster) AddPrimitive(PrimitiveType::Box, {600, 0, 600}, {1, 1, 1, 1});
        const engine::Texture image = Shoot();
        const Rgb shaded = At(image, camera.WorldToScreenPoint({1.2f, 0, 0}));
        const Rgb lit = At(image, camera.WorldToScreenPoint({-1.5f, 0, 0}));
        EXPECT_LT(shaded.r, lit.r * 0.6)
            << "shadow " << shaded.r << " against lit " << lit.r << ", far caster " << farCaster;
    }
}

// Casters that stand still are drawn into a kept shadow map: one that settles there and then
// moves takes its shadow along at once, and leaves no shadow behind.
TEST_F(ShadowTest, AStillBoxThatMovesTakesItsShadowAlong) {
    engine::Camera& camera = AddCamera({0, 6, -6}, {0, 0, 0});
    AddEnvironment();
    AddLight({1, -1, 0});
    AddPrimitive(PrimitiveType::Plane, {0, 0, 0}, {0.8f, 0.8f, 0.8f, 1}).castShadows = false;
    engine::MeshRenderer& box = AddPrimitive(PrimitiveType::Box, {0, 1, 0}, {0.8f, 0.8f, 0.8f, 1});
    const glm::vec3 shadowHere{1.2f, 0, 0}, shadowThere{-0.3f, 0, 0}, lit{2.6f, 0, 0};
    for (int frames : {2, 30}) {
        box.transform().SetPosition({0, 1, 0});
        engine::Texture image = Shoot(frames);
        EXPECT_LT(At(image, camera.WorldToScreenPoint(shadowHere)).r,
                  At(image, camera.WorldToScreenPoint(lit)).r * 0.6)
            << "shadowed after " << frames << " frames still";
        box.transform().SetPosition({-1.5f, 1, 0});
        image = Shoot(1);
        EXPECT_LT(At(image, camera.WorldToScreenPoint(shadowThere)).r,
                  At(image, camera.WorldToScreenPoint(lit)).r * 0.6)
            << "the shadow moved along, after " << frames << " frames still";
        EXPECT_GT(At(image, camera.WorldToScreenPoint(shadowHere)).r,
                  At(image, camera.WorldToScreenPoint(lit)).r * 0.9)
            << "no shadow left behind, after " << frames << " frames still";
    }
}

// Every quality draws the same scene: a lit box on the ground under the sky, its shadow where
// the level has shadows; low draws it at a lower resolution, high multisampled.
class QualityRenderTest : public testing_support::RenderFixture,
                          public ::testing::WithParamInterface<engine::RenderQuality> {};

TEST_P(QualityRenderTest, DrawsTheSceneWithTheShadowsOfItsLevel) {
    renderer->SetQuality(GetParam());
    engine::Camera& camera = AddCamera({0, 6, -6}, {0, 0, 0});
    AddEnvironment();
    AddLight({1, -1, 0});
    AddPrimitive(PrimitiveType::Plane, {0, 0, 0}, {0.8f, 0.8f, 0.8f, 1}).castShadows = false;
    AddPrimitive(PrimitiveType::Box, {0, 1, 0}, {1, 0, 0, 1});
    const engine::Texture image = Shoot();
    ASSERT_EQ(image.width, kWidth);
    const Rgb top = At(image, camera.WorldToScreenPoint({0, 1.5f, 0}));
    EXPECT_GT(top.r, 150) << "the lit top of the box";
    EXPECT_LT(top.g, 40);
    EXPECT_GT(At(image, {kWidth / 2.0f, kHeight - 3.0f, 0}).b, 150) << "the sky";
    const Rgb shaded = At(image, camera.WorldToScreenPoint({1.2f, 0, 0}));
    const Rgb lit = At(image, camera.WorldToScreenPoint({-1.5f, 0, 0}));
    if (engine::LevelOf(GetParam()).shadows) {
        EXPECT_LT(shaded.r, lit.r * 0.6);
    } else {
        EXPECT_NEAR(shaded.r, lit.r, 12);
    }
    EXPECT_EQ(renderer->glErrors(), 0);
}

INSTANTIATE_TEST_SUITE_P(Levels, QualityRenderTest,
                         ::testing::Values(engine::RenderQuality::Low,
                                           engine::RenderQuality::Medium,
                                           engine::RenderQuality::High),
                         [](const auto& info) {
                             return std::string(engine::RenderQualityName(info.param));
                         });

}  // namespace
