#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <utility>
#include <vector>

#include "app/GameRun.h"
#include "hero/Player.h"
#include "platform/render/RenderQuality.h"
#include "platform/store/KeyValueStore.h"
#include "services/StoreKeys.h"
#include "support/RenderFixture.h"
#include "support/TempFolder.h"
#include "support/WorldScenes.h"
#include "ui/AccessibilityPanel.h"

namespace colour_safe_render_test {

using Matrix = std::array<float, 9>;  // rows of linear RGB

// Colour vision without one kind of cone, on linear RGB (Machado, Oliveira and Fernandes 2009,
// full severity).
struct Vision {
    const char* name;
    Matrix simulation;
};
constexpr Vision kVisions[] = {
    {"protanopia",
     {0.152286f, 1.052583f, -0.204868f, 0.114503f, 0.786281f, 0.099216f, -0.003882f, -0.048116f,
      1.051998f}},
    {"deuteranopia",
     {0.367322f, 0.860646f, -0.227968f, 0.280085f, 0.672501f, 0.047413f, -0.011820f, 0.042940f,
      0.968881f}},
    {"tritanopia",
     {1.255528f, -0.076749f, -0.178779f, -0.078411f, 0.930809f, 0.147602f, 0.004733f, 0.691367f,
      0.303900f}},
};

float Linear(uint8_t channel) {
    const float c = channel / 255.0f;
    return c <= 0.04045f ? c / 12.92f : std::pow((c + 0.055f) / 1.055f, 2.4f);
}

// A pixel's linear RGB as the vision sees it.
std::array<float, 3> Seen(const engine::Texture& image, std::size_t pixel, const Matrix& m) {
    const uint8_t* p = &image.pixels[pixel * 4];
    const float r = Linear(p[0]), g = Linear(p[1]), b = Linear(p[2]);
    std::array<float, 3> seen;
    for (int i = 0; i < 3; ++i)
        seen[i] = std::clamp(m[i * 3] * r + m[i * 3 + 1] * g + m[i * 3 + 2] * b, 0.0f, 1.0f);
    return seen;
}

// The picture as the vision sees it, to look at.
engine::Texture Simulated(const engine::Texture& image, const Matrix& m) {
    engine::Texture seen = image;
    for (std::size_t i = 0; i < seen.pixels.size() / 4; ++i) {
        const std::array<float, 3> rgb = Seen(image, i, m);
        for (int c = 0; c < 3; ++c) {
            const float v = rgb[c] <= 0.0031308f ? 12.92f * rgb[c]
                                                 : 1.055f * std::pow(rgb[c], 1 / 2.4f) - 0.055f;
            seen.pixels[i * 4 + c] = uint8_t(std::lround(std::clamp(v, 0.0f, 1.0f) * 255));
        }
    }
    return seen;
}

// The relative luminance of a pixel as the vision sees it.
float Luminance(const engine::Texture& image, int x, int y, const Matrix& m) {
    const std::array<float, 3> rgb = Seen(image, std::size_t(y) * image.width + x, m);
    return 0.2126f * rgb[0] + 0.7152f * rgb[1] + 0.0722f * rgb[2];
}

// World 1's first level in a window on the offscreen driver through the real start-up; its
// targets are the enemies of the hero's first stop.
class ColourSafeRenderTest : public testing_support::RenderFixture {
  protected:
    static constexpr int kWidth = 270, kHeight = 480;
    // How far beyond the targets' edge their background is taken.
    static constexpr int kGap = 3;

    ColourSafeRenderTest() : RenderFixture(true, kWidth, kHeight) {}

    void Open(bool colourSafe) {
        app::GameRun run;
        run.contentDir = CONTENT_DIR;
        run.dataDir = (data.path() / "data").string();
        run.scene = "World1V1";
        if (colourSafe) run.storeSeeds = {std::string(game::storeKeys::kColourSafe) + "=1"};
        // No shadows, so that hiding the targets changes their own pixels only.
        renderer->SetQuality(engine::RenderQuality::Low);
        ASSERT_TRUE(app::StartGame(engine, run));
        engine.Run(3);
        engine.time().SetTimeScale(0.0f);  // still, so that pictures differ only as we make them
    }

    // The pixels the targets cover: what changes when they are hidden.
    std::vector<bool> TargetMask(const engine::Texture& shown) {
        engine::GameObject& targets = *game::Player::Instance->enemies.at(0);
        targets.SetActive(false);
        const engine::Texture hidden = Shoot(1);
        targets.SetActive(true);
        std::vector<bool> mask(std::size_t(kWidth) * kHeight);
        for (int y = 0; y < kHeight; ++y)
            for (int x = 0; x < kWidth; ++x)
                mask[std::size_t(y) * kWidth + x] = shown.Pixel(x, y) != hidden.Pixel(x, y);
        return mask;
    }

    // The share of the targets' edge that stands out from the background just beyond it by a
    // contrast ratio of 3 to 1: each pixel of the targets beside the background against the
    // background pixel kGap further out the same way.
    static float EdgeStandingOut(const engine::Texture& image, const std::vector<bool>& mask,
                                 const Matrix& vision) {
        auto target = [&mask](int x, int y) {
            return x >= 0 && y >= 0 && x < kWidth && y < kHeight &&
                   mask[std::size_t(y) * kWidth + x];
        };
        constexpr int kSteps[4][2] = {{1, 0}, {-1, 0}, {0, 1}, {0, -1}};
        int edge = 0, standing = 0;
        for (int y = 0; y < kHeight; ++y) {
            for (int x = 0; x < kWidth; ++x) {
                if (!target(x, y)) continue;
                for (const auto& [dx, dy] : kSteps) {
                    const int bx = x + dx * kGap, by = y + dy * kGap;
                    if (target(x + dx, y + dy) || bx < 0 || by < 0 || bx >= kWidth ||
                        by >= kHeight || target(bx, by))
                        continue;
                    // The edge pixel or the one inside it, whichever differs more: the
                    // outermost pixel is a blend with the background.
                    const float b0 = Luminance(image, bx, by, vision);
                    const float a0 = Luminance(image, x, y, vision);
                    const float a1 =
                        target(x - dx, y - dy) ? Luminance(image, x - dx, y - dy, vision) : a0;
                    const float a = std::abs(a1 - b0) > std::abs(a0 - b0) ? a1 : a0;
                    const float b = b0;
                    ++edge;
                    standing += (std::max(a, b) + 0.05f) / (std::min(a, b) + 0.05f) >= 3.0f;
                }
            }
        }
        return edge ? float(standing) / float(edge) : 0.0f;
    }

    testing_support::TempFolder data;
};

// With the colour-safe option the targets stand out from the street by brightness alone, for
// each kind of colour blindness: over a third of their edge (the rest is gear the outline does not
// go round, and the gaps between limbs) at a contrast of 3 to 1 at least, four times as much as
// without it.
TEST_F(ColourSafeRenderTest, TheTargetsStandOutFromTheirBackgroundWithoutHue) {
    Open(true);
    const engine::Texture safe = Shoot(2);
    const std::vector<bool> mask = TargetMask(safe);
    ASSERT_GT(std::count(mask.begin(), mask.end(), true), 500) << "the targets are in view";
    engine.store().SetInt(game::storeKeys::kColourSafe, 0);
    game::AccessibilityPanel::ApplyStoredChoices(engine);
    const engine::Texture plain = Shoot(1);
    // With WEBHERO_TEST_PICTURES set, the pictures with and without the option go there.
    if (const char* folder = std::getenv("WEBHERO_TEST_PICTURES")) {
        engine::WritePng(std::string(folder) + "/colour-safe-on.png", safe);
        engine::WritePng(std::string(folder) + "/colour-safe-off.png", plain);
        engine::Texture drawn = safe;  // the targets alone, as the mask finds them
        for (std::size_t i = 0; i < mask.size(); ++i)
            if (!mask[i])
                drawn.pixels[i * 4] = drawn.pixels[i * 4 + 1] = drawn.pixels[i * 4 + 2] = 0;
        engine::WritePng(std::string(folder) + "/colour-safe-targets.png", drawn);
        for (const Vision& vision : kVisions) {
            for (const auto& [picture, name] : {std::pair{&safe, "on"}, std::pair{&plain, "off"}})
                engine::WritePng(
                    std::string(folder) + "/colour-safe-" + name + "-" + vision.name + ".png",
                    Simulated(*picture, vision.simulation));
        }
    }
    for (const Vision& vision : kVisions) {
        SCOPED_TRACE(vision.name);
        const float withOption = EdgeStandingOut(safe, mask, vision.simulation);
        const float without = EdgeStandingOut(plain, mask, vision.simulation);
        std::printf("%s: %.0f%% of the targets' edge stands out with the option, %.0f%% without\n",
                    vision.name, 100 * withOption, 100 * without);
        EXPECT_GE(withOption, 0.35f);
        EXPECT_GT(withOption, 4 * without);
    }
}

}  // namespace colour_safe_render_test
