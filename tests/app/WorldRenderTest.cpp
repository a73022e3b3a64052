#include <gtest/gtest.h>

#include <filesystem>

#include "app/GameRun.h"
#include "platform/log/Log.h"
#include "platform/render/Png.h"
#include "support/TempFolder.h"
#include "support/WorldScenes.h"

namespace {

struct Rgb {
    int r, g, b;
};

// A fresh install played in a portrait window on SDL's offscreen driver through the game's own
// start-up: the saved progress opens world 1, and its first frames are read back as a PNG.
class WorldRenderTest : public ::testing::Test {
  protected:
    static constexpr int kWidth = 270, kHeight = 480;  // half the default window

    WorldRenderTest() {
        testing_support::ResetGameStatics();
        listener_ = engine::Log::AddListener([this](engine::LogLevel level, std::string_view line) {
            if (level == engine::LogLevel::Error) errors.emplace_back(line);
        });
    }
    ~WorldRenderTest() override { engine::Log::RemoveListener(listener_); }

    engine::Texture Play() {
        app::GameRun run;
        run.contentDir = CONTENT_DIR;
        run.dataDir = folder_ / "data";
        run.windowSize = std::to_string(kWidth) + "x" + std::to_string(kHeight);
        run.screenshot = folder_ / "shot.png";
        run.frames = 3;
        EXPECT_EQ(app::RunGame(run), 0);
        return engine::ReadPng(run.screenshot);
    }

    // A pixel by window coordinates, origin top left as the PNG stores it.
    static Rgb At(const engine::Texture& image, int x, int y) {
        const uint32_t p = image.Pixel(x, y);
        return {int(p >> 24), int(p >> 16 & 255), int(p >> 8 & 255)};
    }
    // How many pixels of a window rectangle pass `test`.
    template <class Test>
    static int Count(const engine::Texture& image, int x0, int y0, int x1, int y1, Test test) {
        int count = 0;
        for (int y = y0; y < y1; ++y)
            for (int x = x0; x < x1; ++x)
                count += test(At(image, x, y));
        return count;
    }

    std::vector<std::string> errors;

  private:
    testing_support::TempFolder folder_;
    int listener_ = 0;
};

TEST_F(WorldRenderTest, WorldOneShowsItsEnemiesOnTheStreetUnderTheSkyWithTheHud) {
    const engine::Texture image = Play();
    ASSERT_EQ(image.width, kWidth);
    ASSERT_EQ(image.height, kHeight);
    EXPECT_TRUE(errors.empty()) << errors.front();

    // Above the street's far end: world 1's blue sky. Below the horizon: the grey street.
    const Rgb sky = At(image, kWidth / 2, 170);
    EXPECT_GT(sky.b, sky.r + 20) << sky.r << " " << sky.g << " " << sky.b;
    EXPECT_GT(sky.b, 200);
    const Rgb street = At(image, kWidth / 2, 300);
    EXPECT_LT(std::max({street.r, street.g, street.b}), 140);
    EXPECT_LT(std::abs(street.r - street.b), 30) << "grey, not sky";

    // The enemies' red vests stand out on the street in the middle distance, left and right.
    auto vest = [](Rgb c) { return c.r > 130 && c.g < 90 && c.b < 80; };
    EXPECT_GT(Count(image, 60, 200, kWidth / 2, 280, vest), 20);
    EXPECT_GT(Count(image, kWidth / 2, 200, 210, 280, vest), 20);
    EXPECT_EQ(Count(image, 0, 120, kWidth, 180, vest), 0) << "no red in the sky";

    // The HUD: the level number "1" inked in white on its red badge at the top left, "2" on the
    // dark one at the top right.
    auto ink = [](Rgb c) { return c.r > 200 && c.g > 200 && c.b > 200; };
    auto badgeRed = [](Rgb c) { return c.r > 180 && c.g < 90; };
    EXPECT_GT(Count(image, 25, 37, 55, 67, badgeRed), 100);
    EXPECT_GT(Count(image, 34, 42, 46, 62, ink), 10);
    EXPECT_GT(Count(image, 224, 42, 236, 62, ink), 10);
}

}  // namespace
