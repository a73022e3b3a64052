#pragma once

#include "platform/core/EngineSystem.h"
#include "platform/window/Display.h"

namespace engine {

class Engine;

// The display of a run without a window: a native mode and the engine's screen, which
// SetResolution resizes at once. Full screen shows the set size as the display's mode, as an
// exclusive full-screen mode does. It can stand for a desktop macOS display, whose late resizes
// a caller then makes itself.
class HeadlessDisplay final : public EngineSystem, public Display {
  public:
    HeadlessDisplay(Engine& engine, Resolution native, bool fullScreen = false,
                    bool desktopMacOS = false);

    int screenWidth() const override;
    int screenHeight() const override;
    bool fullScreen() const override { return fullScreen_; }
    Resolution currentResolution() const override;
    void SetResolution(int width, int height, bool fullScreen) override;
    bool desktopMacOS() const override { return desktopMacOS_; }

  private:
    Engine& engine_;
    Resolution native_;
    bool fullScreen_;
    bool desktopMacOS_;
};

}  // namespace engine
