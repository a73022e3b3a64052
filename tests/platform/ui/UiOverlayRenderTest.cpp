// The render system's frame with the UI overlay drawn over it, on the offscreen driver: the 3D
// scene still shows where the canvas leaves it, a Chinese title shows its glyphs inside its
// rect, and a button is hit at its screen rect through the window's own mouse events.
#include <gtest/gtest.h>

#include <memory>

#include "platform/render/LineRenderer.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiOverlay.h"
#include "support/UiRenderFixture.h"

namespace {

using engine::Color;
using engine::Rect;

// A red box facing the camera, a yellow line below it, the sky; over them a canvas whose units
// are screen pixels, with a white title at the top and a green button at the bottom left.
// Drawn through an ES context and through the desktop core context of the fallback.
class UiOverlayRenderTest : public testing_support::UiRenderFixture,
                            public ::testing::WithParamInterface<bool> {
  protected:
    UiOverlayRenderTest() : testing_support::UiRenderFixture(GetParam()) {
        if (!renderer || !renderer->ready()) return;
        overlay = &engine.AddSystem<engine::UiOverlay>(engine, *window, *renderer);
        camera = &AddCamera({0, 0, -5}, {0, 0, 0});
        AddEnvironment();
        AddLight({0.2f, -0.3f, 1.0f});
        AddPrimitive(engine::PrimitiveType::Box, {0, 0, 0}, {1, 0, 0, 1});
        auto& line = Create("Line").AddComponent<engine::LineRenderer>();
        line.SetPositions({{-3, -1.5f, 0}, {3, -1.5f, 0}});
        line.startWidth = line.endWidth = 0.3f;
        line.SetMaterial(std::make_shared<engine::Material>(Color{1, 1, 0, 1}));

        canvas->referenceResolution = {kWidth, kHeight};
        title =
            &Element("Title", nullptr, AtCorner({10, 150}, {100, 40})).AddComponent<engine::Text>();
        title->text = "标题";
        title->fontSize = 30;
        title->alignment = engine::Text::Anchor::MiddleCenter;
        engine::GameObject& play = Panel("Play", nullptr, AtCorner({10, 5}, {40, 30}));
        play.GetComponent<engine::Image>()->color = {0, 1, 0, 1};
        play.AddComponent<engine::Button>().onClick.AddListener([this] { ++clicks; });
        button = play.GetComponent<engine::RectTransform>();
    }

    static bool IsInk(const engine::Texture& image, int x, int y) {
        const Rgb p = At(image, glm::vec3(x, y, 0));
        return p.r > 200 && p.g > 200 && p.b > 200;
    }
    // White pixels in [left, right) x [bottom, top) of the screen.
    static int InkIn(const engine::Texture& image, int left, int bottom, int right, int top) {
        int ink = 0;
        for (int y = bottom; y < top; ++y)
            for (int x = left; x < right; ++x)
                ink += IsInk(image, x, y);
        return ink;
    }

    // A press and a release at a screen point (origin bottom left), as the window's mouse.
    void Click(glm::vec2 point) {
        const int x = static_cast<int>(point.x), y = kHeight - static_cast<int>(point.y);
        Push(Mouse(SDL_MOUSEBUTTONDOWN, x, y));
        engine.Step();
        Push(Mouse(SDL_MOUSEBUTTONUP, x, y));
        engine.Step();
    }

    engine::UiOverlay* overlay = nullptr;
    engine::Camera* camera = nullptr;
    engine::Text* title = nullptr;
    engine::RectTransform* button = nullptr;
    int clicks = 0;
};

TEST_P(UiOverlayRenderTest, DrawsTheCanvasOverTheLitScene) {
    const engine::Texture image = Shoot();
    ASSERT_TRUE(overlay->hasChineseFont()) << "install fonts-wqy-microhei";

    const Rgb face = At(image, camera->WorldToScreenPoint({0, 0, -0.5f}));
    EXPECT_GT(face.r, 170) << "the lit face is bright red";
    EXPECT_LT(face.g, 40);
    const Rgb onLine = At(image, camera->WorldToScreenPoint({1.0f, -1.5f, 0}));
    EXPECT_GT(onLine.g, 200);
    EXPECT_LT(onLine.b, 60);
    const Rgb sky = At(image, {kWidth / 2.0f, kHeight - 3.0f, 0});
    EXPECT_GT(sky.b, 200);
    EXPECT_LT(sky.r, 140);
    const Rect play = button->screenRect();
    const Rgb green = At(image, {play.center(), 0});
    EXPECT_GT(green.g, 200);
    EXPECT_LT(green.r, 60);

    // Each of the three characters inks its own third of the centred 90-pixel line; nothing
    // outside the title's rect is white.
    const Rect rect = title->GetComponent<engine::RectTransform>()->screenRect();
    ASSERT_EQ(rect.min, glm::vec2(10, 150));
    ASSERT_EQ(rect.max, glm::vec2(110, 190));
    for (int left : {15, 45, 75})
        EXPECT_GT(InkIn(image, left, 150, left + 30, 190), 40) << "character at " << left;
    EXPECT_EQ(InkIn(image, 0, 0, kWidth, kHeight) - InkIn(image, 10, 150, 110, 190), 0);

    EXPECT_EQ(renderer->glErrors(), 0);
    EXPECT_EQ(window->glES(), GetParam());
}

// The pointer reaches the button through the window; the game still sees every release.
TEST_P(UiOverlayRenderTest, AButtonIsHitAtItsScreenRectOnly) {
    const Rect play = button->screenRect();
    const struct {
        const char* where;
        glm::vec2 point;
        int clicks;
    } cases[] = {
        {"centre", play.center(), 1},
        {"inside a corner", play.min + glm::vec2(1, 1), 1},
        {"right of it", {play.max.x + 2, play.center().y}, 0},
        {"above it", {play.center().x, play.max.y + 2}, 0},
        {"on the title", {60, 170}, 0},
    };
    for (const auto& tap : cases) {
        clicks = 0;
        Click(tap.point);
        EXPECT_EQ(clicks, tap.clicks) << tap.where;
        EXPECT_TRUE(engine.pointer().releasedThisFrame()) << tap.where;
    }
}

INSTANTIATE_TEST_SUITE_P(Contexts, UiOverlayRenderTest, ::testing::Bool(),
                         [](const auto& info) { return info.param ? "ES" : "Core"; });

}  // namespace
