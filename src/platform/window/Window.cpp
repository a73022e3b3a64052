/*
 * Opens an SDL window with a GL context, keeps the engine's screen size in step with the drawable
 * area, and turns SDL events into pointer, keyboard and request state. The constructor returns at
 * the first failure, which leaves the context null; isOpen reports that and BeginFrame tests it
 * before polling. A polled event goes to the listeners first and then to HandleEvent. The
 * screenshot and recording keys only set flags, which the Take methods read and clear.
 */
#include "platform/window/Window.h"

#include <SDL.h>

#include <algorithm>
#include <cstring>

#include "platform/core/Engine.h"
#include "platform/log/Log.h"

namespace engine {

Window::Window(Engine& engine, WindowOptions options) : engine_(engine) {
    if (SDL_InitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) {
        Log::Error("Window: video could not start: {}", SDL_GetError());
        return;
    }
    // The destructor quits the subsystems only when this is set, so it must be set before the
    // early returns below.
    videoStarted_ = true;
    // With no display SDL falls back to its offscreen driver: a window nobody sees, that never
    // closes. Only a run that asked for it (tests, screenshots) gets one.
    const char* driver = SDL_GetCurrentVideoDriver();
    // SDL_GetHint also reads the environment variable, and the substring test below accepts a list
    // of drivers such as "x11,offscreen".
    const char* asked = SDL_GetHint(SDL_HINT_VIDEODRIVER);
    if (driver && std::strcmp(driver, "offscreen") == 0 &&
        !(asked && std::strstr(asked, "offscreen"))) {
        Log::Error(
            "Window: no display to open a window on; SDL_VIDEODRIVER=offscreen renders without "
            "one");
        return;
    }
    window_ = SDL_CreateWindow(options.title.c_str(), SDL_WINDOWPOS_CENTERED,
                               SDL_WINDOWPOS_CENTERED, options.width, options.height,
                               SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    if (!window_) {
        Log::Error("Window: could not be created: {}", SDL_GetError());
        return;
    }
    if (!CreateContext(options.glES)) return;
    // Vsync where the driver offers it: then presenting paces the frames, not the clock.
    SDL_DisplayMode mode;
    // The swap interval applies to the current context, so this has to follow CreateContext. The
    // clock is left alone when the interval is refused or the refresh rate is unknown, which SDL
    // reports as 0.
    if (SDL_GL_SetSwapInterval(1) == 0 &&
        SDL_GetCurrentDisplayMode(SDL_GetWindowDisplayIndex(window_), &mode) == 0 &&
        mode.refresh_rate > 0) {
        engine_.clock().SetDisplayPacing(mode.refresh_rate);
    }
    UpdateScreenSize();
    Log::Info("Window: {}x{} on the {} video driver", engine_.screen().width,
              engine_.screen().height, SDL_GetCurrentVideoDriver());
}

Window::~Window() {
    // Torn down in the reverse order of creation: the context belongs to the window, and the
    // window to the video subsystem. A start that failed midway leaves the later members null,
    // hence the tests.
    if (context_) SDL_GL_DeleteContext(context_);
    if (window_) SDL_DestroyWindow(window_);
    if (videoStarted_) SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
}

// Tries ES 3.0 first if asked, then core 3.3 when there is still no context. The attributes are
// read when a context is created, so each request precedes its attempt and the second overwrites
// the first. glES_ starts true and turns false only on the desktop path.
bool Window::CreateContext(bool tryES) {
    auto request = [](int profile, int major, int minor) {
        SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, profile);
        SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, major);
        SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, minor);
        SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);
        SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
    };
    if (tryES) {
        request(SDL_GL_CONTEXT_PROFILE_ES, 3, 0);
        context_ = SDL_GL_CreateContext(window_);
    }
    if (!context_) {
        Log::Warning("Window: no OpenGL ES 3.0 context ({}); using a desktop core 3.3 context",
                     tryES ? SDL_GetError() : "not asked for");
        request(SDL_GL_CONTEXT_PROFILE_CORE, 3, 3);
        context_ = SDL_GL_CreateContext(window_);
        glES_ = false;
    }
    if (!context_) {
        Log::Error("Window: no OpenGL context: {}", SDL_GetError());
        return false;
    }
    return true;
}

int Window::AddEventListener(EventListener listener) {
    // Ids count up from 1 and are not reused after a removal, so an old id cannot remove a newer
    // listener.
    listeners_.push_back({nextListenerId_, std::move(listener)});
    return nextListenerId_++;
}

void Window::RemoveEventListener(int id) {
    std::erase_if(listeners_, [id](const Listener& listener) { return listener.id == id; });
}

void Window::Present() {
    if (window_) SDL_GL_SwapWindow(window_);
}

bool Window::TakeScreenshotRequest() {
    // Reads and clears in one step: several presses of F12 before this call count as one request.
    return std::exchange(screenshotRequested_, false);
}

bool Window::TakeRecordingToggle() {
    return std::exchange(recordingToggled_, false);
}

void Window::BeginFrame() {
    if (!isOpen()) return;
    SDL_Event event;
    while (SDL_PollEvent(&event)) {
        for (const Listener& listener : listeners_)
            listener.callback(event);
        HandleEvent(event);
    }
}

void Window::HandleEvent(const SDL_Event& event) {
    Pointer& pointer = engine_.pointer();
    const Screen screen = engine_.screen();
    // Mouse positions are in window points, which differ from pixels on high-density screens.
    auto fromMouse = [&](int x, int y) {
        int pointsWide = 0, pointsHigh = 0;
        SDL_GetWindowSize(window_, &pointsWide, &pointsHigh);
        const float scaleX = pointsWide > 0 ? float(screen.width) / pointsWide : 1.0f;
        const float scaleY = pointsHigh > 0 ? float(screen.height) / pointsHigh : 1.0f;
        // SDL measures y from the top, the pointer from the bottom. With a window of 540x960
        // points and a screen of 1080x1920 pixels both scales are 2, so the mouse at (100, 200)
        // becomes (200, 1920 - 400) = (200, 1520).
        return glm::vec2(x * scaleX, screen.height - y * scaleY);
    };
    // Finger positions arrive as fractions of the window, so no point-to-pixel scale is needed:
    // (0.25, 0.25) on 1080x1920 becomes (270, 1440).
    auto fromFinger = [&](float x, float y) {
        return glm::vec2(x * screen.width, (1.0f - y) * screen.height);
    };
    const bool pointing = event.type == SDL_MOUSEBUTTONDOWN || event.type == SDL_MOUSEBUTTONUP ||
                          event.type == SDL_MOUSEMOTION || event.type == SDL_FINGERDOWN ||
                          event.type == SDL_FINGERMOTION || event.type == SDL_FINGERUP;
    // The listeners have already had the event by now; this holds back only the pointer.
    if (pointing && !playerInput) return;
    switch (event.type) {
        case SDL_QUIT:
            engine_.Quit();
            break;
        case SDL_WINDOWEVENT:
            if (event.window.event == SDL_WINDOWEVENT_SIZE_CHANGED) UpdateScreenSize();
            break;
        case SDL_KEYDOWN:
            if (event.key.keysym.sym == SDLK_F12 && !event.key.repeat) screenshotRequested_ = true;
            if (event.key.keysym.sym == SDLK_F9 && !event.key.repeat) recordingToggled_ = true;
            // Key codes below 128 are ASCII and fit a char. Arrow and function keys have far
            // larger codes, and the cast would turn them into unrelated characters.
            if (event.key.keysym.sym < 128 && playerInput)
                engine_.keyboard().Press(static_cast<char>(event.key.keysym.sym));
            break;
        case SDL_KEYUP:
            if (event.key.keysym.sym < 128 && playerInput)
                engine_.keyboard().Release(static_cast<char>(event.key.keysym.sym));
            break;
        // Touches also arrive as synthetic mouse events: those are left to the finger events.
        case SDL_MOUSEBUTTONDOWN:
            if (event.button.which != SDL_TOUCH_MOUSEID && event.button.button == SDL_BUTTON_LEFT)
                pointer.Press(fromMouse(event.button.x, event.button.y));
            break;
        case SDL_MOUSEBUTTONUP:
            if (event.button.which != SDL_TOUCH_MOUSEID && event.button.button == SDL_BUTTON_LEFT)
                pointer.Release(fromMouse(event.button.x, event.button.y));
            break;
        case SDL_MOUSEMOTION:
            if (event.motion.which != SDL_TOUCH_MOUSEID)
                pointer.Move(fromMouse(event.motion.x, event.motion.y));
            break;
        case SDL_FINGERDOWN:
            // The first finger down owns the pointer and others are ignored until it lifts. If A
            // and then B go down and A lifts, B still does not move the pointer; the next new
            // touch takes it.
            if (pointerFinger_ < 0) {
                pointerFinger_ = event.tfinger.fingerId;
                pointer.Press(fromFinger(event.tfinger.x, event.tfinger.y));
            }
            break;
        case SDL_FINGERMOTION:
            if (event.tfinger.fingerId == pointerFinger_)
                pointer.Move(fromFinger(event.tfinger.x, event.tfinger.y));
            break;
        case SDL_FINGERUP:
            if (event.tfinger.fingerId == pointerFinger_) {
                pointerFinger_ = -1;
                pointer.Release(fromFinger(event.tfinger.x, event.tfinger.y));
            }
            break;
        default:
            break;
    }
}

void Window::UpdateScreenSize() {
    int width = 0, height = 0;
    SDL_GL_GetDrawableSize(window_, &width, &height);
    // An empty drawable keeps the last good size, so the engine's screen does not drop to zero.
    if (width > 0 && height > 0) engine_.screen() = {width, height};
}

int Window::screenWidth() const {
    return engine_.screen().width;
}

int Window::screenHeight() const {
    return engine_.screen().height;
}

bool Window::fullScreen() const {
    // SDL's borderless desktop full screen includes this flag bit, so it counts as full screen
    // too.
    return window_ && (SDL_GetWindowFlags(window_) & SDL_WINDOW_FULLSCREEN) != 0;
}

Resolution Window::currentResolution() const {
    SDL_DisplayMode mode{};
    const int display = window_ ? SDL_GetWindowDisplayIndex(window_) : 0;
    // A failed display lookup gives a negative index, which falls back to display 0. If the mode
    // cannot be read either, the engine's screen size stands in with an unknown refresh rate.
    if (SDL_GetCurrentDisplayMode(display < 0 ? 0 : display, &mode) != 0) {
        return {screenWidth(), screenHeight(), 0};
    }
    return {mode.w, mode.h, mode.refresh_rate};
}

void Window::SetResolution(int width, int height, bool fullScreen) {
    if (!window_ || width <= 0 || height <= 0) {
        Log::Error("Window: cannot set a resolution of {}x{}", width, height);
        return;
    }
    if (fullScreen) {
        SDL_DisplayMode mode{};
        mode.w = width;
        mode.h = height;
        // The mode is chosen before the switch so that full screen starts in it. Its refresh rate
        // stays 0, which leaves the rate to SDL.
        SDL_SetWindowDisplayMode(window_, &mode);
        SDL_SetWindowFullscreen(window_, SDL_WINDOW_FULLSCREEN);
    } else {
        // Full screen is left first, so that the new size applies to the ordinary window.
        SDL_SetWindowFullscreen(window_, 0);
        SDL_SetWindowSize(window_, width, height);
    }
    // The size is read back instead of taken from the arguments: those are window points, and
    // 540x960 may be 1080x1920 pixels on a high-density screen.
    UpdateScreenSize();
}

bool Window::desktopMacOS() const {
    return std::strcmp(SDL_GetPlatform(), "Mac OS X") == 0;
}

}  // namespace engine
