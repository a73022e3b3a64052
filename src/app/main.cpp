#include <CLI/CLI.hpp>

#include <iostream>

#include "app/GameStart.h"
#include "app/Scenario.h"
#include "app/StateDump.h"
#include "app/WindowShell.h"
#include "platform/core/Engine.h"
#include "platform/net/HttpClient.h"
#include "platform/scene/SceneManager.h"
#include "platform/tween/TweenSystem.h"
#include "services/Settings.h"

// The game's executable: in a window, or headless (how tests and scripts drive it).
int main(int argc, char** argv) {
    CLI::App app{"Web Hero"};
    bool headless = false;
    long frames = 600;
    std::string dataDir = "out/data";
    std::string contentDir = "content";
    std::string scene, scriptPath, dumpPath;
    std::vector<std::string> storeSeeds, remoteSeeds;
    app.add_flag("--headless", headless, "run without a window, on a fixed clock");
    auto* framesOption = app.add_option("--frames", frames, "frames to run before quitting")
                             ->check(CLI::PositiveNumber);
    app.add_option("--data-dir", dataDir, "folder of the persistent store and user settings");
    app.add_option("--content", contentDir, "folder of the game's content");
    app.add_option("--scene", scene, "scene to open by name (default: the saved world)");
    app.add_option("--script", scriptPath, "scenario of pointer events (see README.md)");
    app.add_option("--dump", dumpPath, "write the end state as JSON to this file");
    app.add_option("--set", storeSeeds, "seed a store key: KEY=VALUE (int, float or text)");
    app.add_option("--remote", remoteSeeds, "seed a remote value: KEY=VALUE");
    ::app::WindowRun window;
    app.add_option("--window", window.size, "window size in pixels, WxH (default 540x960)");
    app.add_option("--screenshot", window.screenshot, "write the last frame to this PNG file");
    CLI11_PARSE(app, argc, argv);

    if (!headless) {
        window.frames = framesOption->count() || !window.screenshot.empty() ? frames : -1;
        window.storePath = dataDir + "/store.db";
        return ::app::RunWindowed(window);
    }
    game::Settings::Load(contentDir + "/settings.json", dataDir + "/settings.json");
    engine::EngineConfig config;
    config.storePath = dataDir + "/store.db";
    engine::Engine engine(std::move(config));
    engine.AddSystem<engine::TweenSystem>(engine);
    engine.AddSystem<engine::HttpClient>();
    app::RegisterGameComponents(contentDir);
    engine.AddSystem<engine::SceneManager>(engine, contentDir);
    app::Scenario& scenario = engine.AddSystem<app::Scenario>(
        scriptPath.empty() ? app::Scenario() : app::Scenario::Load(scriptPath));
    scenario.Attach(engine);
    for (const std::string& seed : storeSeeds)
        app::SeedStoreValue(engine, seed);
    for (const std::string& seed : remoteSeeds)
        app::SeedRemoteValue(seed);
    if (!app::OpenFirstScene(engine, scene)) return 1;

    engine.Run(frames);
    std::cout << "webhero: ran " << engine.time().frameCount() << " frames ("
              << engine.time().time() << " s of game time)\n";
    if (!dumpPath.empty() && !app::WriteStateDump(engine, scenario.dumpedObjects(), dumpPath))
        return 1;
    return 0;
}
