#include <CLI/CLI.hpp>

#include <iostream>

#include "platform/animation/Animator.h"
#include "platform/animation/IkChain.h"
#include "platform/core/Engine.h"
#include "platform/path/PathCreator.h"
#include "platform/tween/TweenSystem.h"

// The game's executable. The window arrives with the renderer; until then the game runs its
// headless loop, which is also how tests and scripts drive it.
int main(int argc, char** argv) {
    CLI::App app{"Web Hero"};
    bool headless = false;
    long frames = 600;
    std::string dataDir = "out/data";
    app.add_flag("--headless", headless, "run without a window, on a fixed clock");
    app.add_option("--frames", frames, "frames to run before quitting")->check(CLI::PositiveNumber);
    app.add_option("--data-dir", dataDir, "folder of the persistent store");
    CLI11_PARSE(app, argc, argv);

    if (!headless) std::cout << "webhero: no window yet, running the headless loop\n";
    engine::EngineConfig config;
    config.storePath = dataDir + "/store.db";
    engine::Engine engine(std::move(config));
    engine.AddSystem<engine::TweenSystem>(engine);
    engine::Animator::Register();
    engine::IkChain::Register();
    engine::PathCreator::Register();
    engine.Run(frames);
    std::cout << "webhero: ran " << engine.time().frameCount() << " frames ("
              << engine.time().time() << " s of game time)\n";
    return 0;
}
