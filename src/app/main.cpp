#include <CLI/CLI.hpp>

#include <iostream>

#include "app/WindowShell.h"
#include "platform/core/Engine.h"

// The game's executable: in a window, or headless (how tests and scripts drive it).
int main(int argc, char** argv) {
    CLI::App app{"Web Hero"};
    bool headless = false;
    long frames = 600;
    std::string dataDir = "out/data";
    app.add_flag("--headless", headless, "run without a window, on a fixed clock");
    auto* framesOption = app.add_option("--frames", frames, "frames to run before quitting")
                             ->check(CLI::PositiveNumber);
    app.add_option("--data-dir", dataDir, "folder of the persistent store");
    ::app::WindowRun window;
    app.add_option("--window", window.size, "window size in pixels, WxH (default 540x960)");
    app.add_option("--screenshot", window.screenshot, "write the last frame to this PNG file");
    CLI11_PARSE(app, argc, argv);

    if (!headless) {
        window.frames = framesOption->count() || !window.screenshot.empty() ? frames : -1;
        window.storePath = dataDir + "/store.db";
        return ::app::RunWindowed(window);
    }
    engine::EngineConfig config;
    config.storePath = dataDir + "/store.db";
    engine::Engine engine(std::move(config));
    engine.Run(frames);
    std::cout << "webhero: ran " << engine.time().frameCount() << " frames ("
              << engine.time().time() << " s of game time)\n";
    return 0;
}
