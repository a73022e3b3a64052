/*
 * Turns the command line into a GameRun and hands it to RunGame, whose result is the exit code.
 * The default folders are filled in before the options are declared, because the help text shows
 * them and parsing overwrites them. What depends on the parsed values, such as the screenshot
 * folder and the frame limit, is worked out only after the parse.
 */
#include <CLI/CLI.hpp>
#include <charconv>
#include <cstdlib>
#include <filesystem>
#include <limits>

#include "app/Folders.h"
#include "app/GameRun.h"
#include "platform/log/Log.h"

namespace {

// This program's file, for the content installed with it.
std::string Executable(const char* argument) {
    // The error_code overloads keep a failed lookup from throwing. Where the link cannot be read,
    // argv[0] is resolved against the working directory instead.
    std::error_code error;
    const std::filesystem::path self = std::filesystem::read_symlink("/proc/self/exe", error);
    return error ? std::filesystem::absolute(argument, error).string() : self.string();
}

// A whole number of frames a long holds, 1 or more; CLI11's own checks print the range of a
// double.
CLI::Validator FrameCount() {
    // CLI11 takes an empty string from a validator as acceptance and any other text as the error
    // message.
    return CLI::Validator(
        [](std::string& text) -> std::string {
            long value = 0;
            const char* end = text.data() + text.size();
            // from_chars stops at the first character that is no digit, so the end must be
            // compared too: "60x" and "12.5" both parse a number but stop early and are refused. A
            // number beyond a long comes back as an error.
            const auto [stop, error] = std::from_chars(text.data(), end, value);
            if (error == std::errc() && stop == end && value >= 1) return "";
            return "wants a whole number of frames from 1 to " +
                   std::to_string(std::numeric_limits<long>::max()) + ", not " + text;
        },
        "N");
}

}  // namespace

// The game's executable: in a window, or headless (how tests and scripts drive it).
int main(int argc, char** argv) {
    CLI::App cli{"Web Hero"};
    app::GameRun run;
    run.dataDir = app::Folders::DataFolder(std::getenv);
    run.contentDir = app::Folders::ContentFolder(Executable(argv[0]));
    long frames = 600;
    cli.add_flag("--headless", run.headless, "run without a window, on a fixed clock");
    // The option is kept so that its count() can tell after the parse whether --frames was given;
    // the value alone cannot, as 600 may be typed or the default.
    auto* framesOption =
        cli.add_option("--frames", frames,
                       "frames to run before quitting (default 600; a window runs until closed)")
            ->check(FrameCount());
    // capture_default_str copies the member's present value into the help, so run.dataDir must be
    // set before this call.
    cli.add_option("--data-dir", run.dataDir,
                   "folder of the saved progress (store.db), user settings and log; default: "
                   "$XDG_DATA_HOME/webhero, else ~/.local/share/webhero")
        ->capture_default_str();
    cli.add_option("--content", run.contentDir,
                   "folder of the game's content; default: beside the executable, or the "
                   "installed share/webhero/content")
        ->capture_default_str();
    cli.add_option("--scene", run.scene,
                   "scene to open by name (default: the start scene, then the saved world)");
    cli.add_option("--script", run.scriptPath, "scenario of pointer events (see README.md)");
    cli.add_option("--dump", run.dumpPath, "write the end state as JSON to this file");
    cli.add_option("--record", run.recordPath,
                   "write the run down as a scenario that --replay plays again");
    cli.add_option("--replay", run.replayPath,
                   "play a recorded run again on its own clock, to its recorded end");
    cli.add_option("--set", run.storeSeeds, "seed a store key: KEY=VALUE (int, float or text)");
    cli.add_option("--remote", run.remoteSeeds, "seed a remote value: KEY=VALUE");
    cli.add_option("--utc", run.utc,
                   "the UTC moment the run starts at, as 2027-01-03T12:00:00Z (default: now)");
    cli.add_option("--window", run.windowSize, "window size in pixels, WxH (default 540x960)");
    cli.add_option("--screenshot", run.screenshot, "write the last frame to this PNG file");
    cli.add_flag("--pin-cores", run.pinCores,
                 "keep each software rasterizer thread to a core of its own (for measuring on "
                 "cores set aside; never on a shared desktop)");
    // Goes into the run only when --seed was given, so this 1 is not by itself the run's seed.
    uint32_t seed = 1;
    auto* seedOption = cli.add_option(
        "--seed", seed,
        "seed of the game's random source (default: from the clock in a played window, "
        "1 on the fixed clock); every run logs its seed");
    cli.add_flag("--bot", run.bot, "let the autoplay bot play, through the pointer");
    cli.add_flag("--fixed-clock", run.fixedClock,
                 "play a window on the fixed 1/60 s clock, frame for frame as a headless run");
    cli.add_flag("--bot-boss-offer", run.botTakesBossOffer,
                 "the bot takes the special-world offer after a won boss level");
    cli.add_option("--levels", run.botLevels, "levels the bot plays in a row (default 1)")
        ->check(CLI::PositiveNumber);
    cli.add_option("--retries", run.botRetries,
                   "times the bot plays a lost level again before it gives up (default 0)")
        ->check(CLI::Range(0, 100));
    cli.footer("F12 in a window writes a screenshot to " +
               app::Folders::ScreenshotFolder(std::getenv, run.dataDir) +
               " (the webhero folder of the user's pictures folder, XDG_PICTURES_DIR, else the "
               "data folder's screenshots/).");
    try {
        cli.parse(argc, argv);
    } catch (const CLI::ParseError& error) {
        // CLI11 reports --help by an exception as well, with exit code 0; cli.exit prints the help
        // and returns that code. Other parse errors are logged and end with kUsageError.
        if (error.get_exit_code() == 0) return cli.exit(error);  // --help
        engine::Log::Error("{} (--help lists the options)", error.what());
        return app::kUsageError;
    }
    // Has to follow the parse, since --data-dir may have changed run.dataDir; the footer above was
    // built from the default folder.
    run.screenshotFolder = app::Folders::ScreenshotFolder(std::getenv, run.dataDir);
    if (seedOption->count()) run.seed = seed;

    // Headless runs and screenshots stop after a number of frames; a window plays until closed.
    // The bot plays until its levels are done, unless given a number of frames.
    // A replay plays to its recorded end.
    const bool counted = (run.headless && !run.bot && run.replayPath.empty()) ||
                         framesOption->count() || !run.screenshot.empty();
    // For example, --headless alone gives 600 and --headless --bot gives -1, but adding --frames
    // 900 to the latter gives 900. A window with --screenshot and no --frames gets 600.
    run.frames = counted ? frames : -1;
    return app::RunGame(run);
}
