#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/core/EngineSystem.h"

namespace engine {

class Engine;
class Window;

// Draws the frame through the main camera into the window: the sky, the shadow map of the
// first light, lit mesh renderers, line ribbons and particles, then the overlays other modules
// add (the UI canvas), and shows it. Screenshots are read back before the frame is shown.
class RenderSystem final : public EngineSystem {
  public:
    using Overlay = std::function<void()>;

    // The window's GL context must be current.
    RenderSystem(Engine& engine, Window& window);
    ~RenderSystem() override;

    // False when the window has no context or a shader failed (the error is logged).
    bool ready() const;

    // Draws after the 3D pass each frame, in the order added.
    int AddOverlay(Overlay draw);
    void RemoveOverlay(int id);

    // Writes the next frame drawn to a PNG file; `done`, when given, is told whether it was.
    using ScreenshotDone = std::function<void(bool written)>;
    void RequestScreenshot(std::string path, ScreenshotDone done = {});
    // Where F12 puts its screenshots.
    std::string screenshotFolder = "out/screenshots";

    // Draw calls and GL errors of the last frame.
    int drawCalls() const;
    int glErrors() const;

    void Render() override;

  private:
    struct Gpu;
    Engine& engine_;
    Window& window_;
    std::unique_ptr<Gpu> gpu_;
    struct OverlayEntry {
        int id;
        Overlay draw;
    };
    std::vector<OverlayEntry> overlays_;
    int nextOverlayId_ = 1;
    struct ScreenshotRequest {
        std::string path;
        ScreenshotDone done;
    };
    std::vector<ScreenshotRequest> screenshots_;
    int screenshotsTaken_ = 0;
};

}  // namespace engine
