#pragma once

#include "platform/core/EngineSystem.h"
#include "platform/ui/UiDrawer.h"

namespace engine {

class Engine;
class RenderSystem;
class Window;

// The canvases drawn in the game's window: a UI drawer on the window's GL context, drawing as
// an overlay of the render system after each 3D pass. Add it after the render system, so the
// engine removes it first. Input stays with the window and the event system.
class UiOverlay final : public EngineSystem {
  public:
    // The window must be open and the render system ready.
    UiOverlay(Engine& engine, Window& window, RenderSystem& renderer);
    ~UiOverlay() override;

    bool hasChineseFont() const { return drawer_.hasChineseFont(); }

  private:
    RenderSystem& renderer_;
    UiDrawer drawer_;
    int overlayId_;
};

}  // namespace engine
