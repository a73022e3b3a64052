/*
 * Feeds hand-made SDL events to a real window and checks what the engine makes of them: the
 * pointer's state, the quit request, a screenshot on disk. Each event is pushed first and handled
 * by the engine step after it, so the checks follow the step. SDL counts y down from the top while
 * the pointer counts it up from the bottom, hence the flipped heights in the expected positions.
 * Resizing is tested by direct calls on the window instead of events.
 */
#include "platform/window/Window.h"

#include <SDL.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "support/RenderFixture.h"

namespace {

// The real window on the offscreen driver, fed with events as SDL would deliver them.
class WindowTest : public testing_support::RenderFixture {
  protected:
    // x and y are fractions of the window measured from its top left, as SDL reports touches, not
    // pixels.
    static SDL_Event Finger(Uint32 type, SDL_FingerID finger, float x, float y) {
        SDL_Event event{};
        event.type = type;
        event.tfinger.type = type;
        event.tfinger.fingerId = finger;
        event.tfinger.x = x;
        event.tfinger.y = y;
        return event;
    }
};

TEST_F(WindowTest, MouseAndFirstTouchMoveThePointerFromTheBottomLeft) {
    struct Step {
        SDL_Event event;
        bool held;
        glm::vec2 position;
    };
    // The rows run in order on one engine, so each builds on the state left by those above. The
    // frame is 120 by 200: a finger at (0.25, 0.75) lands at 0.25 * 120 = 30 and (1 - 0.75) * 200
    // = 50. Finger 8 comes down while finger 7 is held, so its moves and its release must change
    // nothing.
    const Step steps[] = {
        {Mouse(SDL_MOUSEBUTTONDOWN, 30, 50), true, {30, kHeight - 50}},
        {Mouse(SDL_MOUSEMOTION, 40, 150), true, {40, kHeight - 150}},
        {Mouse(SDL_MOUSEBUTTONUP, 40, 150), false, {40, kHeight - 150}},
        // Touches, and the mouse events SDL makes up from them, which must not count twice.
        {Finger(SDL_FINGERDOWN, 7, 0.25f, 0.75f), true, {30, 50}},
        {Mouse(SDL_MOUSEBUTTONUP, 0, 0, SDL_TOUCH_MOUSEID), true, {30, 50}},
        {Finger(SDL_FINGERDOWN, 8, 0.9f, 0.9f), true, {30, 50}},
        {Finger(SDL_FINGERMOTION, 8, 0.9f, 0.1f), true, {30, 50}},
        {Finger(SDL_FINGERUP, 8, 0.9f, 0.1f), true, {30, 50}},
        {Finger(SDL_FINGERMOTION, 7, 0.5f, 0.5f), true, {60, 100}},
        {Finger(SDL_FINGERUP, 7, 0.5f, 0.5f), false, {60, 100}},
    };
    for (const Step& step : steps) {
        Push(step.event);
        engine.Step();
        EXPECT_EQ(engine.pointer().held(), step.held) << step.event.type;
        EXPECT_EQ(engine.pointer().position(), step.position) << step.event.type;
    }
}

TEST_F(WindowTest, ClosingTheWindowQuits) {
    SDL_Event quit{};
    quit.type = SDL_QUIT;
    Push(quit);
    engine.Step();
    EXPECT_TRUE(engine.quitRequested());
}

TEST_F(WindowTest, F12WritesAScreenshotAndListenersSeeEveryEvent) {
    // The process id keeps test processes running side by side out of each other's folder.
    const auto folder =
        std::filesystem::temp_directory_path() / ("webhero-shots-" + std::to_string(::getpid()));
    renderer->screenshotFolder = folder.string();
    // A picture of an earlier run is kept: the new one takes the next free number.
    std::filesystem::create_directories(folder);
    std::ofstream(folder / "screenshot-1.png") << "earlier";
    int keys = 0;
    // Counts key presses alone, so other events the window passes on cannot upset the expected
    // count of one.
    window->AddEventListener([&](const SDL_Event& event) { keys += event.type == SDL_KEYDOWN; });
    SDL_Event key{};
    key.type = SDL_KEYDOWN;
    key.key.keysym.sym = SDLK_F12;
    Push(key);
    engine.Step();

    EXPECT_EQ(keys, 1);
    const engine::Texture shot = engine::ReadPng((folder / "screenshot-2.png").string());
    std::ifstream earlier(folder / "screenshot-1.png");
    EXPECT_EQ(std::string(std::istreambuf_iterator<char>(earlier), {}), "earlier");
    EXPECT_EQ(shot.width, kWidth);
    EXPECT_EQ(shot.height, kHeight);
    std::filesystem::remove_all(folder);
}

TEST_F(WindowTest, AResizedWindowResizesTheScreenAndItsFrames) {
    window->SetResolution(90, 160, false);
    EXPECT_EQ(window->screenWidth(), 90);
    EXPECT_EQ(window->screenHeight(), 160);
    EXPECT_FALSE(window->fullScreen());
    const engine::Texture frame = Shoot(1);
    EXPECT_EQ(frame.width, 90);
    EXPECT_EQ(frame.height, 160);

    // One zero side is enough for refusal; the width of 90 from the call above must survive.
    window->SetResolution(0, 100, false);
    EXPECT_EQ(window->screenWidth(), 90) << "a size of nothing is refused";
}

}  // namespace
