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

// The log file of one run in the data folder, beside those of the runs before.
class RunLog {
  public:
    static constexpr int kRunsKept = 5;
    explicit RunLog(const std::string& dataDir) {
        engine::Log::OpenFile(dataDir + "/webhero.log", kRunsKept);
    }
    ~RunLog() { engine::Log::CloseFile(); }
    RunLog(const RunLog&) = delete;
    RunLog& operator=(const RunLog&) = delete;
};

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
    if (run.dataDir.empty()) {
        engine::Log::Error("--data-dir: no data folder is named (and HOME is not set)");
        return kUsageError;
    }
    if (run.contentDir.empty()) {
        engine::Log::Error(
            "--content: no content beside the executable nor in its installed share folder; "
            "name the folder with --content");
        return 1;
    }
    if (run.headless && !run.screenshot.empty()) {
        engine::Log::Error("--screenshot needs a window: a headless run draws nothing");
        return kUsageError;
    }
    engine::WindowOptions windowOptions;
    if (!run.headless && (std::sscanf(run.windowSize.c_str(), "%dx%d", &windowOptions.width,
                                      &windowOptions.height) != 2 ||
                          windowOptions.width <= 0 || windowOptions.height <= 0)) {
        engine::Log::Error("--window wants WIDTHxHEIGHT, such as 540x960, not \"{}\"",
                           run.windowSize);
        return kUsageError;
    }
    const RunLog log(run.dataDir);
    engine::EngineConfig config;
    config.storePath = run.dataDir + "/store.db";
    config.headless = run.headless;
    if (!run.headless && run.screenshot.empty())
        config.clock = std::make_unique<engine::RealClock>();
    engine::Engine engine(std::move(config));

    engine::RenderSystem* renderer =
        run.headless ? nullptr : AddWindowSystems(engine, windowOptions);
    if (!run.headless && !renderer) return 1;
    if (renderer)
        renderer->screenshotFolder =
            run.screenshotFolder.empty() ? run.dataDir + "/screenshots" : run.screenshotFolder;
    if (!StartGame(engine, run)) return 1;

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
