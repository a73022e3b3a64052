#include <CLI/CLI.hpp>

#include "app/GameRun.h"

// The game's executable: in a window, or headless (how tests and scripts drive it).
int main(int argc, char** argv) {
    CLI::App cli{"Web Hero"};
    app::GameRun run;
    long frames = 600;
    cli.add_flag("--headless", run.headless, "run without a window, on a fixed clock");
    auto* framesOption = cli.add_option("--frames", frames, "frames to run before quitting")
                             ->check(CLI::PositiveNumber);
    cli.add_option("--data-dir", run.dataDir, "folder of the persistent store and user settings");
    cli.add_option("--content", run.contentDir, "folder of the game's content");
    cli.add_option("--scene", run.scene,
                   "scene to open by name (default: the start scene, then the saved world)");
    cli.add_option("--script", run.scriptPath, "scenario of pointer events (see README.md)");
    cli.add_option("--dump", run.dumpPath, "write the end state as JSON to this file");
    cli.add_option("--set", run.storeSeeds, "seed a store key: KEY=VALUE (int, float or text)");
    cli.add_option("--remote", run.remoteSeeds, "seed a remote value: KEY=VALUE");
    cli.add_option("--window", run.windowSize, "window size in pixels, WxH (default 540x960)");
    cli.add_option("--screenshot", run.screenshot, "write the last frame to this PNG file");
    cli.add_flag("--bot", run.bot, "let the autoplay bot play, through the pointer");
    cli.add_option("--levels", run.botLevels, "levels the bot plays in a row (default 1)")
        ->check(CLI::PositiveNumber);
    CLI11_PARSE(cli, argc, argv);

    // Headless runs and screenshots stop after a number of frames; a window plays until closed.
    // The bot plays until its levels are done, unless given a number of frames.
    const bool counted = (run.headless && !run.bot) || framesOption->count() ||
                         !run.screenshot.empty();
    run.frames = counted ? frames : -1;
    return app::RunGame(run);
}
