/*
 * Checks how the resolution manager builds its window and full screen size lists from the
 * display's native mode, finds the current entry and switches between sizes. A headless display
 * stands in for the real one and must have its size and mode before the manager runs its first
 * frames. Results are read from the display, the manager's two lists with their current indices,
 * and the log lines that the fixture collects.
 */
#include "flow/ResolutionManager.h"

#include <string>
#include <vector>

#include "platform/window/HeadlessDisplay.h"
#include "support/EngineFixture.h"

namespace {

using engine::HeadlessDisplay;
using engine::Resolution;
using game::ResolutionManager;
using Sizes = std::vector<glm::ivec2>;

// Collects log lines of every level, because several tests can tell what the manager did only by
// counting its messages. The listener captures the fixture, so the destructor has to remove it.
class ResolutionManagerTest : public testing_support::EngineFixture {
  protected:
    ResolutionManagerTest() {
        listener_ = engine::Log::AddListener(
            [this](engine::LogLevel, std::string_view line) { lines.emplace_back(line); });
    }
    ~ResolutionManagerTest() override { engine::Log::RemoveListener(listener_); }

    // A display with a native mode, the game's screen at `screen` (full screen or not), and
    // the manager run through its first frames.
    ResolutionManager& Start(Resolution native, glm::ivec2 screen, bool fullScreen) {
        engine.screen() = {screen.x, screen.y};
        display = &engine.AddSystem<HeadlessDisplay>(engine, native, false);
        // Set before the manager is created, so that its first frame already sees this size and
        // mode. The four frames that follow leave room for the two it may spend outside full
        // screen.
        display->SetResolution(screen.x, screen.y, fullScreen);
        auto& manager = Create("Resolutions").AddComponent<ResolutionManager>();
        engine.Run(4);
        return manager;
    }

    int Count(const std::string& prefix) const {
        int count = 0;
        // Each match adds 1, as the bool converts to int. Matching by prefix lets a message go on
        // with further details.
        for (const auto& line : lines)
            count += line.starts_with(prefix);
        return count;
    }
    glm::ivec2 screen() const { return {display->screenWidth(), display->screenHeight()}; }

    HeadlessDisplay* display = nullptr;
    std::vector<std::string> lines;

  private:
    int listener_ = 0;
};

// Full screen heights keep the native shape: 600 * 1080 / 1920 = 337.5 becomes 338, and 1400 gives
// 787.5, which becomes 788. Windowed entries are 4:3 instead, such as 800x600.
TEST_F(ResolutionManagerTest, BuildsTheListsOfAFullHdDisplay) {
    auto& manager = Start({1920, 1080, 60}, {540, 960}, false);

    EXPECT_EQ(manager.DisplayResolution, (Resolution{1920, 1080, 60}));
    EXPECT_EQ(manager.WindowedResolutions, (Sizes{{600, 450}, {800, 600}, {1024, 768}}));
    EXPECT_EQ(manager.FullscreenResolutions, (Sizes{{600, 338},
                                                    {800, 450},
                                                    {960, 540},
                                                    {1024, 576},
                                                    {1280, 720},
                                                    {1400, 788},
                                                    {1920, 1080}}));
    // The window's size is no entry: the largest windowed entry is chosen.
    EXPECT_EQ(manager.currWindowedRes, 2);
    EXPECT_EQ(manager.currFullscreenRes, 6);
    EXPECT_EQ(screen(), glm::ivec2(1024, 768));
    EXPECT_EQ(Count("Setting resolution to 1024x768"), 1);
    EXPECT_TRUE(errors.empty());
}

// 337.5 goes up to 338 but 338.5 goes down to the same 338, since both pick the even neighbour.
// The value 449.99998 guards against cutting off the fraction, which would give 449.
TEST_F(ResolutionManagerTest, HeightsRoundHalvesToTheEvenNeighbour) {
    const std::vector<std::pair<double, int>> cases{
        {337.5, 338}, {338.5, 338}, {787.5, 788}, {0.5, 0}, {1.5, 2}, {449.99998, 450}, {2.4, 2}};
    for (const auto& [value, rounded] : cases)
        EXPECT_EQ(game::RoundHalfToEven(value), rounded) << value;
}

// Starting in full screen at the native size: the manager leaves full screen for two frames to
// read the native mode, goes back, finds its entry and changes nothing.
TEST_F(ResolutionManagerTest, FullScreenAtNativeSizeIsFoundAndKept) {
    struct Case {
        Resolution native;
        Sizes fullScreen;
        int current;
    };
    // On the upright phone, width 800 gives 800 * 2340 / 1080 = 1733.3, so 1733. Widths 960 and
    // 1024 are missing although they are below 1080: being narrower than the display is not enough
    // to be listed.
    const std::vector<Case> cases{
        {{1920, 1080, 60},
         {{600, 338}, {800, 450}, {960, 540}, {1024, 576}, {1280, 720}, {1400, 788}, {1920, 1080}},
         6},
        // A phone held upright.
        {{1080, 2340, 60}, {{600, 1300}, {800, 1733}, {1080, 2340}}, 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.native.width);
        lines.clear();
        // Each case needs an engine and display of its own. The log listener is not tied to an
        // engine, so it hears this one too, and lines is cleared to count per case.
        engine::Engine fresh;
        auto& shown = fresh.AddSystem<HeadlessDisplay>(fresh, c.native, true);
        auto& manager =
            fresh.activeScene().CreateObject("Resolutions").AddComponent<ResolutionManager>();
        fresh.Step();
        EXPECT_FALSE(shown.fullScreen()) << "left full screen to read the native mode";
        fresh.Run(4);
        EXPECT_TRUE(shown.fullScreen());
        EXPECT_EQ(manager.DisplayResolution, c.native);
        EXPECT_EQ(manager.FullscreenResolutions, c.fullScreen);
        EXPECT_EQ(manager.currFullscreenRes, c.current);
        EXPECT_EQ(glm::ivec2(shown.screenWidth(), shown.screenHeight()),
                  glm::ivec2(c.native.width, c.native.height));
        EXPECT_EQ(Count("Setting resolution to"), 0);
    }
}

// 1000x700 matches no entry, so the manager falls back to the last one, index 6, and stays in full
// screen.
TEST_F(ResolutionManagerTest, FullScreenAtAnUnlistedSizeTakesTheLargestEntry) {
    auto& manager = Start({1920, 1080, 60}, {1000, 700}, true);

    EXPECT_EQ(manager.currFullscreenRes, 6);
    EXPECT_TRUE(display->fullScreen());
    EXPECT_EQ(screen(), glm::ivec2(1920, 1080));
}

// Each mode remembers its own index. Choosing 800x600 in a window and later 960x540 in full screen
// lets the toggle go back and forth between these two, and neither choice disturbs the other.
TEST_F(ResolutionManagerTest, TogglesBetweenTheCurrentEntries) {
    auto& manager = Start({1920, 1080, 60}, {540, 960}, false);
    manager.SetResolution(1, false);
    EXPECT_EQ(screen(), glm::ivec2(800, 600));

    manager.ToggleFullscreen();
    EXPECT_TRUE(display->fullScreen());
    EXPECT_EQ(screen(), glm::ivec2(1920, 1080));

    manager.SetResolution(2, true);
    manager.ToggleFullscreen();
    EXPECT_FALSE(display->fullScreen());
    EXPECT_EQ(screen(), glm::ivec2(800, 600));
    manager.ToggleFullscreen();
    EXPECT_EQ(screen(), glm::ivec2(960, 540));
    EXPECT_EQ(manager.currWindowedRes, 1);
    EXPECT_EQ(manager.currFullscreenRes, 2);
}

// With no windowed entry there is no size to switch to, so the toggle changes the mode alone and
// must not report an error.
TEST_F(ResolutionManagerTest, ADisplayTooNarrowForWindowedEntriesKeepsItsSizeInAWindow) {
    auto& manager = Start({640, 480, 60}, {640, 480}, true);
    EXPECT_TRUE(manager.WindowedResolutions.empty());
    EXPECT_EQ(manager.FullscreenResolutions, (Sizes{{640, 480}}));

    manager.ToggleFullscreen();
    EXPECT_FALSE(display->fullScreen());
    EXPECT_EQ(screen(), glm::ivec2(640, 480));
    EXPECT_TRUE(errors.empty());
}

// The full screen list has indices 0 to 6, so 7 is the first one past its end. Each refusal logs
// one error and leaves both the screen and the current index as they were.
TEST_F(ResolutionManagerTest, AnIndexOutsideTheListIsRefused) {
    auto& manager = Start({1920, 1080, 60}, {540, 960}, false);
    manager.SetResolution(7, true);
    manager.SetResolution(-1, false);
    EXPECT_EQ(errors.size(), 2u);
    EXPECT_EQ(screen(), glm::ivec2(1024, 768));
    EXPECT_EQ(manager.currFullscreenRes, 6);
}

// On desktop macOS leaving full screen resizes the window late: the manager sets the size again
// when the late resize comes within 5 s, and gives up after that.
TEST_F(ResolutionManagerTest, OnMacOSALateResizeAfterLeavingFullScreenIsUndone) {
    for (bool resizeComes : {true, false}) {
        SCOPED_TRACE(resizeComes);
        lines.clear();
        engine::Engine mac;
        auto& shown = mac.AddSystem<HeadlessDisplay>(mac, Resolution{1920, 1080, 60}, true, true);
        auto& manager =
            mac.activeScene().CreateObject("Resolutions").AddComponent<ResolutionManager>();
        mac.Run(2);
        EXPECT_EQ(manager.DisplayResolution, (Resolution{1920, 1080, 60}));

        manager.SetResolution(1, false);
        mac.Run(3);
        // Plays the part of the system's late resize. The manager must notice 1440x900 and go back
        // to the 800x600 chosen above.
        if (resizeComes) shown.SetResolution(1440, 900, false);
        // 300 frames are 5 s, and with the three frames before them the wait is surely over.
        // Without a resize it ends with "End waiting"; with one, the resize itself ends it and
        // that message never comes.
        mac.Run(5 * 60);
        EXPECT_EQ(Count("Resize! 1440x900"), resizeComes ? 1 : 0);
        EXPECT_EQ(Count("End waiting"), resizeComes ? 0 : 1);
        EXPECT_EQ(glm::ivec2(shown.screenWidth(), shown.screenHeight()), glm::ivec2(800, 600));
    }
}

}  // namespace
