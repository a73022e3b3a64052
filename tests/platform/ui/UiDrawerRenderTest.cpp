// Draws a canvas with a drawer of its own over the real window's frame (SDL's offscreen driver
// needs no display) and reads the pixels back.
#include <unistd.h>

#include <stb/stb_image_write.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include <glm/common.hpp>
#include <glm/geometric.hpp>

#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiDrawer.h"
#include "support/UiRenderFixture.h"

namespace {

class UiDrawerRenderTest : public testing_support::UiRenderFixture {
  protected:
    // The canvas's reference resolution: one canvas unit per pixel.
    static constexpr int kWidth = 540;
    static constexpr int kHeight = 960;

    explicit UiDrawerRenderTest(bool glES = true)
        : testing_support::UiRenderFixture(glES, kWidth, kHeight) {
        if (!renderer) return;
        // With no camera the frame is cleared to the sky's horizon colour.
        engine::Environment& black = AddEnvironment();
        black.skyHorizonColor = black.skyTopColor = {0, 0, 0, 1};
        NewDrawer();
        renderer->AddOverlay([this] { drawer->Draw(engine); });
    }

    engine::Image& Box(const std::string& name, glm::vec2 position, glm::vec2 size,
                       engine::Color color) {
        auto& image = *Panel(name, nullptr, AtCorner(position, size)).GetComponent<engine::Image>();
        image.color = color;
        return image;
    }
    engine::GameObject& Label(const std::string& name, const std::string& words, float bottom) {
        engine::GameObject& object = Element(name, nullptr, AtCorner({70, bottom}, {400, 100}));
        auto& text = object.AddComponent<engine::Text>();
        text.text = words;
        text.fontSize = 80;
        text.alignment = engine::Text::Anchor::MiddleCenter;
        text.outlineWidth = 2;
        return object;
    }

    void NewDrawer() {
        drawer.reset();
        drawer = std::make_unique<engine::UiDrawer>(window->sdlWindow(), window->glContext(),
                                                    window->glES());
    }

    // Lit pixels in a screen box.
    int LitIn(int left, int bottom, int right, int top) const {
        int lit = 0;
        for (int y = bottom; y < top; ++y)
            for (int x = left; x < right; ++x)
                lit += IsWhite(x, y);
        return lit;
    }

    // Draws one frame over a black screen and keeps it.
    void DrawFrame() { frame_ = Shoot(1); }
    // A pixel of the last frame, rows from the bottom.
    Rgb Pixel(int x, int y) const { return At(frame_, glm::vec3(x, y, 0)); }
    bool IsWhite(int x, int y) const {
        const Rgb p = Pixel(x, y);
        return p.r > 200 && p.g > 200 && p.b > 200;
    }
    // The lit pixels of a label's area.
    std::vector<bool> Glyphs(int bottom) const {
        std::vector<bool> lit;
        for (int y = bottom; y < bottom + 100; ++y)
            for (int x = 70; x < 470; ++x)
                lit.push_back(IsWhite(x, y));
        return lit;
    }

    std::unique_ptr<engine::UiDrawer> drawer;

  private:
    engine::Texture frame_;
};
TEST_F(UiDrawerRenderTest, ChineseTextsShowTheirOwnGlyphs) {
    Label("Start", "开始游戏", 700);
    // Shown from the second frame on, with characters the first frame did not load.
    engine::GameObject& overLabel = Label("Over", "游戏结束", 500);
    overLabel.SetActive(false);
    DrawFrame();
    overLabel.SetActive(true);
    DrawFrame();
    ASSERT_TRUE(drawer->hasChineseFont()) << "install fonts-wqy-microhei";
    EXPECT_EQ(renderer->glErrors(), 0);

    const std::vector<bool> start = Glyphs(700), over = Glyphs(500);
    const auto litCount = [](const std::vector<bool>& lit) {
        return std::count(lit.begin(), lit.end(), true);
    };
    EXPECT_GT(litCount(start), 1000);
    EXPECT_GT(litCount(over), 1000);
    // Missing glyphs would all draw as the same placeholder box; real ones differ.
    int differing = 0;
    for (size_t i = 0; i < start.size(); ++i)
        differing += start[i] != over[i];
    EXPECT_GT(differing, 500);
    // Nothing is drawn outside the labels.
    EXPECT_FALSE(IsWhite(270, 400));

    // The late text looks as it does when its glyphs are loaded from the first frame.
    NewDrawer();
    DrawFrame();
    EXPECT_TRUE(Glyphs(500) == over);
}

TEST_F(UiDrawerRenderTest, FilledImagesShowOnlyTheirFill) {
    engine::Image& bar = Box("Bar", {70, 300}, {400, 40}, {1, 0, 0, 1});
    bar.type = engine::Image::Type::Filled;
    bar.fillAmount = 0.5f;
    engine::Image& timer = Box("Timer", {170, 50}, {200, 200}, {0, 1, 0, 1});
    timer.type = engine::Image::Type::Filled;
    timer.fillMethod = engine::Image::FillMethod::Radial360;
    timer.fillOrigin = 2;  // from the top, clockwise: a quarter is the top-right quadrant
    timer.fillAmount = 0.25f;
    DrawFrame();

    EXPECT_EQ(Pixel(120, 320).r, 255);
    EXPECT_EQ(Pixel(420, 320).r, 0);
    EXPECT_EQ(Pixel(320, 200).g, 255);
    EXPECT_EQ(Pixel(220, 200).g, 0);
    EXPECT_EQ(Pixel(320, 100).g, 0);
}

// A sprite is drawn upright from its file; a missing file is reported once and drawn plain.
TEST_F(UiDrawerRenderTest, SpritesShowTheirImageUpright) {
    // Two rows: red on top, blue below.
    const unsigned char rows[] = {255, 0, 0, 255, 255, 0, 0, 255, 0, 0, 255, 255, 0, 0, 255, 255};
    const std::string path = (std::filesystem::temp_directory_path() /
                              ("ui_sprite_" + std::to_string(getpid()) + ".png"))
                                 .string();
    ASSERT_NE(stbi_write_png(path.c_str(), 2, 2, 4, rows, 8), 0);
    Box("Flag", {100, 100}, {100, 100}, {1, 1, 1, 1}).sprite.texture = path;
    engine::Image& lost = Box("Lost", {300, 100}, {100, 100}, {0, 1, 0, 1});
    lost.sprite.texture = path + ".missing";
    DrawFrame();
    DrawFrame();
    std::filesystem::remove(path);

    const Rgb top = Pixel(150, 190);
    const Rgb bottom = Pixel(150, 110);
    EXPECT_TRUE(top.r > 200 && top.b < 50) << top.r << " " << top.b;
    EXPECT_TRUE(bottom.b > 200 && bottom.r < 50) << bottom.r << " " << bottom.b;
    EXPECT_EQ(Pixel(350, 150).g, 255);
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_NE(errors[0].find(".missing"), std::string::npos) << errors[0];
}

// Eight characters of 40 px in a 200-unit-wide rect: wrapped, two centred lines inside it;
// overflowing, one line past both sides.
TEST_F(UiDrawerRenderTest, LongTextsWrapInsideTheirRectOrRunPastIt) {
    engine::GameObject& object = Label("Hint", "开始游戏开始游戏", 600);
    auto& rect = *object.GetComponent<engine::RectTransform>();
    rect.sizeDelta = {200, 100};
    rect.anchoredPosition = {170, 600};
    auto& text = *object.GetComponent<engine::Text>();
    text.fontSize = 40;
    text.outlineWidth = 0;
    DrawFrame();
    EXPECT_GT(LitIn(170, 650, 370, 700), 300);  // upper line
    EXPECT_GT(LitIn(170, 600, 370, 650), 300);  // lower line
    EXPECT_EQ(LitIn(0, 600, 170, 700) + LitIn(370, 600, 540, 700), 0);

    text.horizontalOverflow = engine::Text::Overflow::Overflow;
    DrawFrame();
    EXPECT_GT(LitIn(0, 600, 170, 700), 100);
    EXPECT_GT(LitIn(370, 600, 540, 700), 100);
    EXPECT_EQ(LitIn(170, 600, 370, 630) + LitIn(170, 670, 370, 700), 0);  // one centred row
}

// A drawer test on the context a case names: ES, or the desktop core fallback.
template <class Case>
class ContextTest : public UiDrawerRenderTest, public testing::WithParamInterface<Case> {
  protected:
    ContextTest() : UiDrawerRenderTest(testing::WithParamInterface<Case>::GetParam().glES) {}
};

template <class Case>
std::string CaseName(const testing::TestParamInfo<Case>& info) {
    return info.param.name;
}

struct RoundedCase {
    const char* name;
    bool glES;
    glm::vec2 size;
    float cornerRadius;
};

class RoundedImageRenderTest : public ContextTest<RoundedCase> {};

// A red shape over black: its red is its coverage, the pixel's share inside the rounded
// rectangle (corners of at most half the shorter side, less a pixel), smoothed over one pixel
// across the edge.
TEST_P(RoundedImageRenderTest, CoversThePixelsOfItsRoundedShapeWithASmoothEdge) {
    const RoundedCase& test = GetParam();
    const glm::vec2 corner(100, 300);
    Box("Shape", corner, test.size, {1, 0, 0, 1}).cornerRadius = test.cornerRadius;
    DrawFrame();
    EXPECT_EQ(renderer->glErrors(), 0);

    const glm::vec2 half = test.size * 0.5f;
    const glm::vec2 centre = corner + half;
    const float radius = std::min({test.cornerRadius, half.x - 1, half.y - 1});
    int wrong = 0, worst = 0;
    for (int y = static_cast<int>(corner.y) - 3; y < corner.y + test.size.y + 3; ++y)
        for (int x = static_cast<int>(corner.x) - 3; x < corner.x + test.size.x + 3; ++x) {
            const glm::vec2 beyond =
                glm::abs(glm::vec2(x + 0.5f, y + 0.5f) - centre) - (half - std::max(radius, 0.0f));
            const float distance = glm::length(glm::max(beyond, 0.0f)) +
                                   std::min(std::max(beyond.x, beyond.y), 0.0f) - radius;
            const int expected =
                static_cast<int>(std::lround(255 * std::clamp(0.5f - distance, 0.0f, 1.0f)));
            const int error = std::abs(Pixel(x, y).r - expected);
            wrong += error > 12;
            worst = std::max(worst, error);
        }
    EXPECT_EQ(wrong, 0) << "worst by " << worst;
}

INSTANTIATE_TEST_SUITE_P(Shapes, RoundedImageRenderTest,
                         testing::Values(RoundedCase{"Card", true, {200, 100}, 12},
                                         RoundedCase{"CardOnCore", false, {200, 100}, 12},
                                         RoundedCase{"Pill", true, {300, 110}, 80},
                                         RoundedCase{"Circle", true, {72, 72}, 36},
                                         RoundedCase{"SquareCorners", true, {120, 60}, 0}),
                         CaseName<RoundedCase>);

struct OutlineCase {
    const char* name;
    bool glES;
    float fontSize;
    float outlineWidth;
};

// A white text with a red outline over black: the outline shows in red alone, so the green of
// every pixel is the fill's, as the same text drawn plain gives it.
class OutlinedTextRenderTest : public ContextTest<OutlineCase> {
  protected:
    static constexpr int kBottom = 420, kTop = 560;

    // The text's band of the frame, rows from the bottom.
    std::vector<Rgb> Band() const {
        std::vector<Rgb> band;
        for (int y = kBottom; y < kTop; ++y)
            for (int x = 0; x < kWidth; ++x)
                band.push_back(Pixel(x, y));
        return band;
    }
    // The distance from each pixel of the band to the nearest one where `inside` holds, up to
    // `reach` (further ones get reach + 1).
    template <class Inside>
    static std::vector<float> DistanceTo(const std::vector<Rgb>& band, Inside inside, int reach) {
        const int rows = kTop - kBottom;
        std::vector<float> distance(band.size(), static_cast<float>(reach + 1));
        for (int y = 0; y < rows; ++y)
            for (int x = 0; x < kWidth; ++x) {
                if (!inside(band[y * kWidth + x])) continue;
                for (int dy = -reach; dy <= reach; ++dy)
                    for (int dx = -reach; dx <= reach; ++dx) {
                        const int nx = x + dx, ny = y + dy;
                        if (nx < 0 || ny < 0 || nx >= kWidth || ny >= rows) continue;
                        float& nearest = distance[ny * kWidth + nx];
                        nearest = std::min(nearest, std::hypot(float(dx), float(dy)));
                    }
            }
        return distance;
    }
};

TEST_P(OutlinedTextRenderTest, OutlinesSurroundTheFillEvenlyAndStayUnderIt) {
    const OutlineCase& test = GetParam();
    engine::GameObject& object = Label("Title", "大标题 Hero", kBottom);
    auto& rect = *object.GetComponent<engine::RectTransform>();
    rect.sizeDelta = {520, static_cast<float>(kTop - kBottom)};
    rect.anchoredPosition = {10, kBottom};
    auto& text = *object.GetComponent<engine::Text>();
    text.fontSize = test.fontSize;
    text.outlineColor = {1, 0, 0, 1};
    text.outlineWidth = 0;
    DrawFrame();
    const std::vector<Rgb> plain = Band();
    text.outlineWidth = test.outlineWidth;
    DrawFrame();
    const std::vector<Rgb> outlined = Band();
    ASSERT_TRUE(drawer->hasChineseFont()) << "install fonts-wqy-microhei";
    EXPECT_EQ(renderer->glErrors(), 0);

    const int reach = static_cast<int>(test.outlineWidth) + 3;
    const std::vector<float> fromFill = DistanceTo(
        plain, [](const Rgb& p) { return p.g > 128; }, reach);
    int filled = 0, outlineColored = 0, fillCovered = 0, stray = 0, gaps = 0;
    for (size_t i = 0; i < plain.size(); ++i) {
        const Rgb& before = plain[i];
        const Rgb& after = outlined[i];
        filled += before.g > 200;
        outlineColored += after.r > 200 && after.g < 30 && after.b < 30;
        // The fill is drawn over the outline. (It may gain a little where the plain glyph's
        // quad cuts its filtered edge.)
        fillCovered += after.g < before.g - 2 || after.b < before.b - 2;
        // Nothing lit beyond the outline's width: no neighbouring glyph bleeds in.
        stray += after.r > 60 && fromFill[i] > test.outlineWidth + 1.5f;
        // Right round the fill the outline is whole, not cut off at the glyphs' boxes.
        gaps += fromFill[i] <= std::max(1.0f, 0.5f * test.outlineWidth) && after.r < 128;
    }
    EXPECT_GT(filled, 300);
    EXPECT_GT(outlineColored, filled / 4);
    // Only where two glyphs come closer than the outline's width may the later one's outline
    // reach over the edge of the earlier one's fill.
    EXPECT_LE(fillCovered, filled / 100);
    EXPECT_EQ(stray, 0);
    EXPECT_EQ(gaps, 0);
}

INSTANTIATE_TEST_SUITE_P(Outlines, OutlinedTextRenderTest,
                         testing::Values(OutlineCase{"TitleOnGlEs", true, 80, 3},
                                         OutlineCase{"TitleOnCore", false, 80, 3},
                                         OutlineCase{"SmallHint", true, 28, 2},
                                         OutlineCase{"HeaviestOutline", true, 22, 2}),
                         CaseName<OutlineCase>);

}  // namespace
