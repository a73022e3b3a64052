/*
 * Sets up an engine with a window, builds the demo scene and runs it until quit or for a given
 * number of frames. The order follows the dependencies: the renderer is built on the window, and
 * the UI overlay on both. The exit code is 2 for a bad size, 1 when the window or renderer does
 * not come up, and 0 after a run.
 */
#include "app/WindowShell.h"

#include <cstdio>

#include "app/DemoScene.h"
#include "platform/audio/AudioComponents.h"
#include "platform/audio/AudioSystem.h"
#include "platform/core/Engine.h"
#include "platform/haptics/Haptics.h"
#include "platform/log/Log.h"
#include "platform/render/RenderComponents.h"
#include "platform/render/RenderSystem.h"
#include "platform/ui/UiOverlay.h"
#include "platform/ui/UiRegistration.h"
#include "platform/window/Window.h"

namespace app {

int RunWindowed(const WindowRun& run) {
    engine::WindowOptions options;
    if (std::sscanf(run.size.c_str(), "%dx%d", &options.width, &options.height) != 2 ||
        options.width <= 0 || options.height <= 0) {
        engine::Log::Error("--window wants WIDTHxHEIGHT, such as 540x960, not \"{}\"", run.size);
        return 2;
    }
    engine::EngineConfig config;
    if (run.screenshot.empty()) config.clock = std::make_unique<engine::RealClock>();
    config.storePath = run.storePath;
    config.headless = false;
    engine::Engine engine(std::move(config));

    auto& window = engine.AddSystem<engine::Window>(engine, options);
    if (!window.isOpen()) return 1;
    engine.AddSystem<engine::AudioSystem>(true);
    engine.AddSystem<engine::Haptics>(true);
    auto& renderer = engine.AddSystem<engine::RenderSystem>(engine, window);
    if (!renderer.ready()) return 1;
    engine.AddSystem<engine::UiOverlay>(engine, window, renderer);
    engine::RegisterRenderComponents();
    engine::RegisterAudioComponents();
    engine::RegisterUiComponents();

    BuildDemoScene(engine);
    if (run.frames < 0) {
        engine.RunUntilQuit();
        return 0;
    }
    // The last frame runs separately so that the screenshot is requested just before it: 60 frames
    // go as 59 and then 1.
    engine.Run(run.frames - 1);
    if (!run.screenshot.empty()) renderer.RequestScreenshot(run.screenshot);
    engine.Run(1);
    return 0;
}

}  // namespace app
