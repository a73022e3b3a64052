// A second camera drawing into a texture that a UI image shows, both authored in a scene file:
// drawn on the offscreen driver and read back, and loaded headless, where nothing is drawn.
#include <gtest/gtest.h>

#include "platform/Registration.h"
#include "platform/render/Camera.h"
#include "platform/scene/SceneManager.h"
#include "platform/ui/RawImage.h"
#include "platform/ui/UiOverlay.h"
#include "support/RenderFixture.h"

namespace {

constexpr const char* kEngineFixtures = SCENE_FIXTURES_DIR "/engine";

// Loads the scene "RenderTexture": a main camera seeing only layer 0 (a green wall; a yellow
// box on layer 30 right in front of it stays unseen), and a portrait camera far off seeing only
// layer 30 (a red cube, a smaller white one hidden behind it) into the 64 x 32 texture
// "Portrait", shown by an image at screen pixels (20, 140) to (100, 180).
template <class Base>
class RenderTextureScene : public Base {
  protected:
    RenderTextureScene() { engine::RegisterEngineComponents(kEngineFixtures); }

    engine::Scene& Load() {
        auto operation = scenes.LoadScene("RenderTexture");
        this->engine.Step();
        return *operation->scene();
    }
    engine::Camera& PortraitCamera(engine::Scene& scene) {
        return *scene.Find("Portrait Camera")->template GetComponent<engine::Camera>();
    }

    engine::SceneManager& scenes =
        this->engine.template AddSystem<engine::SceneManager>(this->engine, kEngineFixtures);
};

class RenderTextureRenderTest : public RenderTextureScene<testing_support::RenderFixture> {
  protected:
    RenderTextureRenderTest() {
        if (renderer && renderer->ready())
            engine.AddSystem<engine::UiOverlay>(engine, *window, *renderer);
    }

    static bool IsRed(Rgb p) { return p.r > 100 && p.g < 60 && p.b < 60; }
    static bool IsGreen(Rgb p) { return p.g > 100 && p.r < 60 && p.b < 60; }
    static bool IsBlack(Rgb p) { return p.r < 20 && p.g < 20 && p.b < 20; }

    // The middle of the image, and a point near its corner, where the texture shows its
    // background.
    static constexpr glm::vec3 kImageMiddle{60, 160, 0};
    static constexpr glm::vec3 kImageCorner{23, 143, 0};
};

TEST_F(RenderTextureRenderTest, TheImageShowsWhatTheSecondCameraSeesInDepthOnItsLayers) {
    Load();
    ASSERT_TRUE(errors.empty()) << errors.front();
    const engine::Texture frame = Shoot();

    const Rgb middle = At(frame, kImageMiddle);
    EXPECT_TRUE(IsRed(middle)) << "the red cube, in front of the white one: " << middle.r << ","
                               << middle.g << "," << middle.b;
    const Rgb corner = At(frame, kImageCorner);
    EXPECT_TRUE(IsBlack(corner)) << "the camera's background, the green wall unseen: " << corner.r
                                 << "," << corner.g << "," << corner.b;
    const Rgb below = At(frame, {60, 100, 0});
    EXPECT_TRUE(IsGreen(below)) << "the main camera sees past the yellow box: " << below.r << ","
                                << below.g << "," << below.b;
}

TEST_F(RenderTextureRenderTest, AClearBackgroundShowsTheScreenBelowTheImage) {
    engine::Scene& scene = Load();
    PortraitCamera(scene).backgroundColor = {0, 0, 0, 0};
    const engine::Texture frame = Shoot();

    EXPECT_TRUE(IsRed(At(frame, kImageMiddle)));
    EXPECT_TRUE(IsGreen(At(frame, kImageCorner)));
}

TEST_F(RenderTextureRenderTest, AStillCameraDrawsAgainOnlyWhenRefreshed) {
    engine::Scene& scene = Load();
    engine::Camera& camera = PortraitCamera(scene);
    camera.refreshEveryFrame = false;
    const Rgb first = At(Shoot(), kImageMiddle);
    EXPECT_TRUE(IsRed(first)) << first.r << "," << first.g << "," << first.b;

    scene.Find("Red Cube")->SetActive(false);
    EXPECT_TRUE(IsRed(At(Shoot(), kImageMiddle))) << "the picture drawn first stays";

    camera.Refresh();
    const Rgb refreshed = At(Shoot(), kImageMiddle);
    EXPECT_FALSE(IsRed(refreshed)) << "drawn again: the white cube shows";
    EXPECT_GT(refreshed.g, 100);
}

TEST_F(RenderTextureRenderTest, ATextureResizesWithItsCamera) {
    engine::Scene& scene = Load();
    Shoot();
    const uint32_t first = renderer->TargetTexture("Portrait");
    EXPECT_NE(first, 0u);
    EXPECT_EQ(renderer->TargetTexture("Nothing"), 0u);

    engine::Camera& camera = PortraitCamera(scene);
    camera.targetWidth = 128;
    camera.targetHeight = 64;
    EXPECT_TRUE(IsRed(At(Shoot(), kImageMiddle)));
    EXPECT_NE(renderer->TargetTexture("Portrait"), 0u);
    EXPECT_TRUE(errors.empty());
}

class RenderTextureTest : public RenderTextureScene<testing_support::EngineFixture> {};

TEST_F(RenderTextureTest, AHeadlessRunLoadsAndRunsTheSceneDrawingNothing) {
    engine::Scene& scene = Load();
    engine.Run(5);
    ASSERT_TRUE(errors.empty()) << errors.front();

    const engine::Camera& portrait = PortraitCamera(scene);
    EXPECT_EQ(portrait.targetTexture, "Portrait");
    EXPECT_EQ(portrait.cullingMask.value, 1u << 30);
    EXPECT_EQ(engine::Camera::Main(engine), scene.Find("Camera")->GetComponent<engine::Camera>())
        << "a texture camera is never the main one";
    EXPECT_EQ(scene.Find("Canvas/Portrait")->GetComponent<engine::RawImage>()->texture, "Portrait");
    // Its screen points are pixels of its texture: the cube's middle is the texture's.
    const glm::vec3 point = portrait.WorldToScreenPoint({100, 0, 0});
    EXPECT_NEAR(point.x, 32.0f, 0.01f);
    EXPECT_NEAR(point.y, 16.0f, 0.01f);
}

}  // namespace
