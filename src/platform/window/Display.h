#pragma once

namespace engine {

// A display mode: size in pixels and refresh rate in hertz (0 when unknown).
struct Resolution {
    int width = 0;
    int height = 0;
    int refreshRate = 0;

    friend bool operator==(const Resolution&, const Resolution&) = default;
};

// The screen as game code may control it: its size, the display's mode, full screen. The window
// implements it; headless runs use HeadlessDisplay. Found with engine.GetSystem<Display>().
class Display {
  public:
    virtual ~Display() = default;

    virtual int screenWidth() const = 0;
    virtual int screenHeight() const = 0;
    virtual bool fullScreen() const = 0;
    // The display's current mode; in full screen this is the mode the game set.
    virtual Resolution currentResolution() const = 0;
    virtual void SetResolution(int width, int height, bool fullScreen) = 0;
    // Desktop macOS resizes a window late when it leaves full screen.
    virtual bool desktopMacOS() const = 0;
};

}  // namespace engine
