#pragma once

#include <functional>
#include <string>
#include <vector>

#include "platform/core/EngineSystem.h"
#include "platform/window/Display.h"

struct SDL_Window;
union SDL_Event;

namespace engine {

class Engine;

struct WindowOptions {
    int width = 540;
    int height = 960;
    std::string title = "Web Hero";
    // False asks for the desktop core context at once, as if the driver had refused ES.
    bool glES = true;
};

// The game's window and its OpenGL ES 3.0 context (a core 3.3 context when the driver refuses
// ES). At the start of each frame it pumps the window's events: the first touch, or the primary
// mouse button, moves the engine's one pointer; closing the window quits; F12 asks for a
// screenshot, F9 for a recording to start or stop. Other modules may see every event through
// AddEventListener; the UI canvas reaches the SDL window and GL context through the accessors
// below.
class Window final : public EngineSystem, public Display {
  public:
    using EventListener = std::function<void(const SDL_Event&)>;

    Window(Engine& engine, WindowOptions options = {});
    ~Window() override;
    Window(const Window&) = delete;
    Window& operator=(const Window&) = delete;

    // False when the window or its GL context could not be made, or when there is no display and
    // SDL's offscreen driver was not asked for (the error is logged).
    bool isOpen() const { return context_ != nullptr; }
    // Whether the context is OpenGL ES (else desktop core profile): it picks the shader header.
    bool glES() const { return glES_; }
    SDL_Window* sdlWindow() const { return window_; }
    void* glContext() const { return context_; }

    int AddEventListener(EventListener listener);
    void RemoveEventListener(int id);

    // Shows the frame drawn into the back buffer.
    void Present();
    // True once after F12 was pressed.
    bool TakeScreenshotRequest();
    // True once after F9 was pressed.
    bool TakeRecordingToggle();
    // False keeps the person's mouse, touches and keys from the pointer and keyboard (a replay
    // plays its own); closing the window and the function keys still work.
    bool playerInput = true;

    void BeginFrame() override;

    int screenWidth() const override;
    int screenHeight() const override;
    bool fullScreen() const override;
    Resolution currentResolution() const override;
    void SetResolution(int width, int height, bool fullScreen) override;
    bool desktopMacOS() const override;

  private:
    bool CreateContext(bool tryES);
    void HandleEvent(const SDL_Event& event);
    void UpdateScreenSize();

    Engine& engine_;
    bool videoStarted_ = false;
    SDL_Window* window_ = nullptr;
    void* context_ = nullptr;
    bool glES_ = true;
    bool screenshotRequested_ = false;
    bool recordingToggled_ = false;
    // The touch that owns the pointer; -1 while no finger is down.
    long long pointerFinger_ = -1;
    struct Listener {
        int id;
        EventListener callback;
    };
    std::vector<Listener> listeners_;
    int nextListenerId_ = 1;
};

}  // namespace engine
