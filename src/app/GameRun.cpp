#include "app/GameRun.h"

#include <cstdio>
#include <iostream>
#include <memory>

#include "app/GameStart.h"
#include "app/Scenario.h"
#include "app/StateDump.h"
#include "platform/audio/AudioSystem.h"
#include "platform/core/Engine.h"
#include "platform/haptics/Haptics.h"
#include "platform/log/Log.h"
#include "platform/net/HttpClient.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/render/RenderSystem.h"
#include "platform/scene/SceneManager.h"
#include "platform/tween/TweenSystem.h"
#include "platform/ui/UiOverlay.h"
#include "platform/window/Window.h"
#include "services/Settings.h"

namespace app {
namespace {

// The window, audio, haptics, renderer and UI overlay; null when the window or its GL context
// cannot be had (logged by the window and the renderer).
engine::RenderSystem* AddWindowSystems(engine::Engine& engine,
                                       const engine::WindowOptions& options) {
    auto& window = engine.AddSystem<engine::Window>(engine, options);
    if (!window.isOpen()) return nullptr;
    engine.AddSystem<engine::AudioSystem>(true);
    engine.AddSystem<engine::Haptics>(true);
    auto& renderer = engine.AddSystem<engine::RenderSystem>(engine, window);
    if (!renderer.ready()) return nullptr;
    engine.AddSystem<engine::UiOverlay>(engine, window, renderer);
    return &renderer;
}

// The quality the user's settings name; else, in a played window, the one a warm-up of the first
// frames picks, stored for the next start. Screenshot runs keep medium, so their picture repeats.
void ApplyRenderQuality(engine::RenderSystem& renderer, const GameRun& run) {
    const std::string saved = game::Settings::Get("renderQuality");
    if (auto quality = engine::RenderQualityFromName(saved)) return renderer.SetQuality(*quality);
    if (!saved.empty()) {
        engine::Log::Error("Settings: renderQuality \"{}\" is not low, medium or high", saved);
    }
    if (!run.screenshot.empty()) return;
    renderer.WarmUpQuality(
        1.0f / 60.0f, [path = run.dataDir + "/settings.json"](engine::RenderQuality quality) {
            game::Settings::Store(path, "renderQuality",
                                  std::string(engine::RenderQualityName(quality)));
        });
}

}  // namespace

bool StartGame(engine::Engine& engine, const GameRun& run) {
    game::Settings::Load(run.contentDir + "/settings.json", run.dataDir + "/settings.json");
    engine.AddSystem<engine::TweenSystem>(engine);
    engine.AddSystem<engine::HttpClient>();
    engine.AddSystem<engine::PhysicsWorld>();
    RegisterGameComponents(run.contentDir);
    engine.AddSystem<engine::SceneManager>(engine, run.contentDir);
    Scenario& scenario = engine.AddSystem<Scenario>(
        run.scriptPath.empty() ? Scenario() : Scenario::Load(run.scriptPath));
    scenario.Attach(engine);
    for (const std::string& seed : run.storeSeeds)
        SeedStoreValue(engine, seed);
    for (const std::string& seed : run.remoteSeeds)
        SeedRemoteValue(seed);
    return OpenFirstScene(engine, run.scene);
}

int RunGame(const GameRun& run) {
    if (run.headless && !run.screenshot.empty()) {
        engine::Log::Error("--screenshot needs a window: a headless run draws nothing");
        return 2;
    }
    engine::WindowOptions windowOptions;
    if (!run.headless && (std::sscanf(run.windowSize.c_str(), "%dx%d", &windowOptions.width,
                                      &windowOptions.height) != 2 ||
                          windowOptions.width <= 0 || windowOptions.height <= 0)) {
        engine::Log::Error("--window wants WIDTHxHEIGHT, such as 540x960, not \"{}\"",
                           run.windowSize);
        return 2;
    }
    engine::EngineConfig config;
    config.storePath = run.dataDir + "/store.db";
    config.headless = run.headless;
    if (!run.headless && run.screenshot.empty())
        config.clock = std::make_unique<engine::RealClock>();
    engine::Engine engine(std::move(config));

    engine::RenderSystem* renderer =
        run.headless ? nullptr : AddWindowSystems(engine, windowOptions);
    if (!run.headless && !renderer) return 1;
    if (!StartGame(engine, run)) return 1;
    if (renderer) ApplyRenderQuality(*renderer, run);

    if (run.frames < 0) {
        engine.RunUntilQuit();
    } else if (renderer && !run.screenshot.empty()) {
        engine.Run(run.frames - 1);
        renderer->RequestScreenshot(run.screenshot);
        engine.Run(1);
    } else {
        engine.Run(run.frames);
    }
    std::cout << "webhero: ran " << engine.time().frameCount() << " frames ("
              << engine.time().time() << " s of game time)\n";
    const Scenario& scenario = *engine.GetSystem<Scenario>();
    if (!run.dumpPath.empty() && !WriteStateDump(engine, scenario.dumpedObjects(), run.dumpPath))
        return 1;
    return 0;
}

}  // namespace app
