#include <gtest/gtest.h>

#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>

#include <nlohmann/json.hpp>

#include "app/GameRun.h"
#include "platform/log/Log.h"
#include "platform/render/Png.h"
#include "platform/render/RenderQuality.h"
#include "support/WorldScenes.h"

namespace {

struct Rgb {
    int r, g, b;
};

// The game played in a portrait window on SDL's offscreen driver through its own start-up, on a
// fresh install; the last frame is read back as a PNG.
class WorldRenderTest : public ::testing::Test {
  protected:
    static constexpr int kWidth = 270, kHeight = 480;  // half the default window

    WorldRenderTest() {
        std::filesystem::remove_all(directory_);
        std::filesystem::create_directories(directory_);
        listener_ = engine::Log::AddListener([this](engine::LogLevel level, std::string_view line) {
            if (level == engine::LogLevel::Error) errors.emplace_back(line);
        });
    }
    ~WorldRenderTest() override {
        engine::Log::RemoveListener(listener_);
        std::filesystem::remove_all(directory_);
    }

    engine::Texture Play(const std::string& scene, long frames = 3) {
        app::GameRun run = Run();
        run.scene = scene;
        run.screenshot = (directory_ / "shot.png").string();
        run.frames = frames;
        EXPECT_EQ(app::RunGame(run), 0);
        return engine::ReadPng(run.screenshot);
    }

    app::GameRun Run() const {
        app::GameRun run;
        run.contentDir = CONTENT_DIR;
        run.dataDir = (directory_ / "data").string();
        run.windowSize = std::to_string(kWidth) + "x" + std::to_string(kHeight);
        return run;
    }

    // The user's settings file, as JSON.
    nlohmann::json UserSettings() const {
        std::ifstream file(directory_ / "data" / "settings.json");
        return nlohmann::json::parse(file, nullptr, false);
    }
    void WriteUserSettings(const nlohmann::json& settings) const {
        std::filesystem::create_directories(directory_ / "data");
        std::ofstream(directory_ / "data" / "settings.json") << settings.dump();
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

    // A run of the default 540 x 960 window on world 1 that plays the script `lines` (the
    // frame, then what happens), screenshot at `frames`.
    engine::Texture PlayScript(const std::string& lines, long frames,
                               std::vector<std::string> storeSeeds = {}) {
        app::GameRun run = Run();
        run.windowSize = "540x960";
        run.scene = "World1V1";
        run.storeSeeds = std::move(storeSeeds);
        run.scriptPath = (directory_ / "script.txt").string();
        std::ofstream(run.scriptPath) << lines;
        run.screenshot = (directory_ / "shot.png").string();
        run.frames = frames;
        EXPECT_EQ(app::RunGame(run), 0);
        return engine::ReadPng(run.screenshot);
    }
    // How many pixels of a window rectangle stand out from `ground` (the sum of the channels'
    // differences over 90).
    static int StandingOut(const engine::Texture& image, int x0, int y0, int x1, int y1,
                           Rgb ground) {
        return Count(image, x0, y0, x1, y1, [ground](Rgb p) {
            return std::abs(p.r - ground.r) + std::abs(p.g - ground.g) + std::abs(p.b - ground.b) >
                   90;
        });
    }

  private:
    std::filesystem::path directory_ = std::filesystem::path(testing::TempDir()) /
                                       ("webhero-world-render-" + std::to_string(::getpid()));
    int listener_ = 0;
};

TEST_F(WorldRenderTest, WorldOneShowsItsEnemiesOnTheStreetUnderTheSkyWithTheHud) {
    const engine::Texture image = Play("World1V1");
    ASSERT_EQ(image.width, kWidth);
    ASSERT_EQ(image.height, kHeight);
    EXPECT_TRUE(errors.empty()) << errors.front();

    // The hero stands at the first stop looking at the group there: sky above the street on
    // the left, the grey street below.
    const Rgb sky = At(image, 90, 95);
    EXPECT_GT(sky.b, sky.r + 20) << sky.r << " " << sky.g << " " << sky.b;
    EXPECT_GT(sky.b, 200);
    const Rgb street = At(image, 60, 320);
    EXPECT_LT(std::max({street.r, street.g, street.b}), 140);
    EXPECT_LT(std::abs(street.r - street.b), 30) << "grey, not sky";

    // World 1's first level aims at one enemy of the first group; its mates and the next groups
    // stand about the street, in the warm and green colours of their variants. No such colour in
    // the sky.
    auto figure = [](Rgb c) { return c.r > c.b + 60 || c.g > c.b + 60; };
    EXPECT_GT(Count(image, 20, 230, 200, 330, figure), 300);
    EXPECT_EQ(Count(image, 50, 75, 95, 100, figure), 0) << "nothing but sky up there";

    // The HUD: the level number "1" inked in white on its red badge at the top left, "2" on the
    // dark one at the top right.
    auto ink = [](Rgb c) { return c.r > 200 && c.g > 200 && c.b > 200; };
    auto badgeRed = [](Rgb c) { return c.r > 180 && c.g < 90; };
    EXPECT_GT(Count(image, 25, 37, 55, 67, badgeRed), 100);
    EXPECT_GT(Count(image, 34, 42, 46, 62, ink), 10);
    EXPECT_GT(Count(image, 224, 42, 236, 62, ink), 10);
}

TEST_F(WorldRenderTest, TheGameOpensOnItsTitleAndLoadingBarThenShowsTheSavedWorld) {
    // A player the consent question does not concern: no panel over the world.
    WriteUserSettings({{"consentState", "doesNotApply"}});
    const engine::Texture title = Play("", 2);
    ASSERT_EQ(title.width, kWidth);
    EXPECT_TRUE(errors.empty()) << errors.front();
    const Rgb background = At(title, 20, 420);
    EXPECT_LT(std::abs(background.r - 0x1B), 12);
    EXPECT_LT(std::abs(background.b - 0x4A), 12);
    auto ink = [](Rgb c) { return c.r > 200 && c.g > 200 && c.b > 200; };
    EXPECT_GT(Count(title, 85, 150, 185, 210, ink), 200) << "the title";
    EXPECT_GT(Count(title, 110, 400, 160, 420, ink), 10) << "the percentage under the bar";

    const engine::Texture world = Play("", 200);
    const Rgb sky = At(world, 90, 95);
    EXPECT_GT(sky.b, 200) << "world 1's sky once the start scene has gone";
}

// The first played start times its first frames and keeps the quality they allow in the user's
// settings, beside what the file held; later starts draw at that quality without a warm-up.
TEST_F(WorldRenderTest, APlayedStartPicksItsQualityOnceAndKeepsItInTheUserSettings) {
    WriteUserSettings({{"supportMail", "help@example.com"}});
    app::GameRun run = Run();
    // The start scene loads world 1 over frames, as many as a slow build needs; then the warm-up
    // draws 14 frames of it at each quality.
    run.frames = 180;
    ASSERT_EQ(app::RunGame(run), 0);
    const nlohmann::json picked = UserSettings();
    ASSERT_TRUE(picked.is_object());
    EXPECT_EQ(picked.value("supportMail", ""), "help@example.com");
    EXPECT_TRUE(engine::RenderQualityFromName(picked.value("renderQuality", ""))) << picked.dump();

    WriteUserSettings({{"renderQuality", "low"}});
    run.frames = 20;
    ASSERT_EQ(app::RunGame(run), 0);
    EXPECT_EQ(UserSettings().value("renderQuality", ""), "low");
    EXPECT_TRUE(errors.empty()) << errors.front();
}

// Each skin button of the shop shows that skin drawn by the game on the preview hand: on the
// page the shop opens on, a hand stands out from each button's colour where the picture is.
TEST_F(WorldRenderTest, TheShopsSkinButtonsShowTheirSkinsDrawnOnTheHand) {
    const engine::Texture shop = PlayScript("10 press 270 330\n12 release 270 330\n", 90);
    // The buttons of skins 4 to 7, by their middles.
    for (const auto& [x, y] : {std::pair{164, 595}, {376, 595}, {164, 739}, {376, 739}}) {
        SCOPED_TRACE(testing::Message() << "the button at " << x << ", " << y);
        const Rgb button = At(shop, x + 90, y + 60);  // a corner the picture leaves alone
        EXPECT_GT(StandingOut(shop, x - 95, y - 40, x - 10, y + 60, button), 800);
        EXPECT_LT(StandingOut(shop, x - 95, y - 40, x - 10, y + 60, button), 6000)
            << "a hand on the button, not a picture over all of it";
    }
    EXPECT_TRUE(errors.empty()) << errors.front();
}

// The versus intro of world 1's boss level shows the boss's face beside its name: warm skin
// tones where the bar behind is a cold slate.
TEST_F(WorldRenderTest, TheVersusIntroShowsTheBossPortrait) {
    const engine::Texture intro =
        PlayScript("10 press 270 200\n12 release 270 200\n", 70, {"Level=4"});
    const int face =
        Count(intro, 420, 425, 525, 535, [](Rgb p) { return p.r > 150 && p.r > p.b + 40; });
    EXPECT_GT(face, 400);
    EXPECT_TRUE(errors.empty()) << errors.front();
}

}  // namespace
