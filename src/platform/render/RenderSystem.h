#pragma once

#include <chrono>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/Color.h"
#include "platform/core/EngineSystem.h"
#include "platform/render/RenderQuality.h"

namespace engine {

class Camera;
class Component;
class Engine;
class Environment;
class Light;
class LineRenderer;
class MeshRenderer;
class ParticleSystem;
class QualityWarmUp;
class Window;

// Draws the frame: first what each camera with a target texture sees into its texture, then
// through the main camera into the window the sky, the shadow map of the first light, lit mesh
// renderers, line ribbons and particles, then the overlays other modules add (the UI canvas),
// and shows it. Screenshots are read back before the frame is shown.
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

    // Medium until set.
    RenderQuality quality() const { return quality_; }
    void SetQuality(RenderQuality quality);
    // Tries the levels from high down on the next frames, timing each (waiting for the GPU), and
    // keeps the best whose frames take no more than `frameBudgetSeconds`; `chosen` hears which.
    void WarmUpQuality(float frameBudgetSeconds, std::function<void(RenderQuality)> chosen);

    // Outlines round what stands on `outlineLayers` (bits by layer number): characters and the
    // objects to grab, throw or set off, unless set otherwise. Off until switched on.
    bool outlines() const { return outlines_; }
    void SetOutlines(bool on) { outlines_ = on; }
    uint32_t outlineLayers = (1u << 8) | (1u << 16) | (1u << 18) | (1u << 19) | (1u << 21) |
                             (1u << 22) | (1u << 23) | (1u << 24);
    static constexpr float kOutlineWidth = 2.0f;
    float outlineWidth = kOutlineWidth;  // pixels of a 540-pixel-wide window, wider on wider ones
    static constexpr Color kOutlineColor{0.06f, 0.06f, 0.1f, 1.0f};
    Color outlineColor = kOutlineColor;

    // The GL texture cameras draw into under `name`, 0 until one has drawn there.
    uint32_t TargetTexture(std::string_view name) const;

    // Draw calls of the last frame, and the GL errors it raised (counted in debug builds only:
    // reading the error queue stalls a driver's pipeline).
    int drawCalls() const;
    int glErrors() const;

    // What the frame draws from: render components are on these lists while they are enabled
    // on an active object. They join in OnEnable and leave in OnDisable, which the engine calls
    // before it destroys a live component; a component without a render system stays off.
    static void Join(Component& component);
    static void Leave(Component& component);

    void Render() override;

  private:
    struct Gpu;
    // Adds a warm-up frame's time, its GPU work waited for, and ends the warm-up once it chose.
    void TimeWarmUpFrame(std::chrono::steady_clock::duration drawing);
    // Puts a render component on its list, or takes it off.
    void Enrol(Component& component, bool join);
    // Calls `visit` with each list.
    template <class Visit>
    void ForEachList(Visit visit);

    std::vector<MeshRenderer*> meshes_;
    std::vector<LineRenderer*> lines_;
    std::vector<ParticleSystem*> particles_;
    std::vector<Camera*> cameras_;
    std::vector<Light*> lights_;
    std::vector<Environment*> environments_;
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
    RenderQuality quality_ = RenderQuality::Medium;
    std::unique_ptr<QualityWarmUp> warmUp_;
    std::function<void(RenderQuality)> warmUpChosen_;
    int screenshotsTaken_ = 0;
    bool outlines_ = false;
};

}  // namespace engine
