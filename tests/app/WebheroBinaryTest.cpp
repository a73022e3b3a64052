#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <set>

#include "support/WebheroBinary.h"

namespace {

namespace fs = std::filesystem;
using testing_support::WebheroBinary;

class WebheroBinaryTest : public WebheroBinary, public ::testing::Test {};

TEST_F(WebheroBinaryTest, OpensTheNamedWorldSceneAndDumpsItsProgress) {
    const fs::path dump = directory / "out.json";
    ASSERT_EQ(RunHeadless("--scene World3V1 --utc 2027-01-03T12:00:00Z --dump " + dump.string()), 0)
        << Printed();
    const nlohmann::json state = nlohmann::json::parse(std::ifstream(dump));
    EXPECT_EQ(state["utc"].get<std::string>().substr(0, 20), "2027-01-03T12:00:00.")
        << "a few frames after the moment given";
    EXPECT_EQ(state["store"]["World"], 3);
    EXPECT_EQ(state["store"]["My World"], 3);

    EXPECT_EQ(RunHeadless("--scene Nowhere"), 2) << "a mistake on the command line";
    EXPECT_TRUE(Printed("--scene Nowhere: no such scene")) << Printed();
    // Nothing is drawn headless, so an asked-for picture is a failure, not a silent success.
    EXPECT_NE(RunHeadless("--screenshot " + (directory / "shot.png").string()), 0);
    EXPECT_TRUE(Printed("--screenshot needs a window")) << Printed();
}

// Started from any folder, the game finds its content beside the executable and saves into the
// user's data folder, not into the folder it was started from.
// The shipped scenario buys skin 5 in the shop and wins level 1; the bot's first five levels earn
// coins on a fresh install.
TEST_F(WebheroBinaryTest, AScriptBuysASkinAndWinsAndTheBotEarnsCoins) {
    const fs::path dump = directory / "out.json";
    const std::string base = "--headless --content " + std::string(CONTENT_DIR) + " --data-dir ";
    ASSERT_EQ(Launch(base + (directory / "shop").string() +
                     " --scene World1V1 --set Coin=1200 --remote RandomSkinUnlock=0 --frames 500 "
                     "--script " +
                     REPOSITORY_DIR + "/scenarios/shop-and-win.txt --dump " + dump.string()),
              0)
        << Printed();
    const nlohmann::json shop = nlohmann::json::parse(std::ifstream(dump))["store"];
    EXPECT_EQ(shop["Coin"], 50) << "1200 for the skin, 50 for the level";
    EXPECT_EQ(shop["Skin Selected 10"], 5);
    EXPECT_EQ(shop["Percent"], 2);

    ASSERT_EQ(
        Launch(base + (directory / "bot").string() + " --bot --levels 5 --dump " + dump.string()),
        0)
        << Printed();
    const nlohmann::json bot = nlohmann::json::parse(std::ifstream(dump))["store"];
    EXPECT_GT(bot["Coin"].get<int>(), 0);
    EXPECT_EQ(bot["LevelsCompleted"], 5);
}

TEST_F(WebheroBinaryTest, PlaysAndSavesIntoTheUsersDataFolderWhereverItIsStarted) {
    const std::string content = " --headless --frames 5";
    ASSERT_EQ(Launch(content), 0) << Printed();
    EXPECT_TRUE(fs::is_regular_file(home / ".local/share/webhero/store.db")) << Printed();
    EXPECT_TRUE(fs::is_regular_file(home / ".local/share/webhero/webhero.log")) << Printed();

    ASSERT_EQ(Launch(content, "XDG_DATA_HOME=" + (directory / "xdg").string()), 0) << Printed();
    EXPECT_TRUE(fs::is_regular_file(directory / "xdg/webhero/store.db")) << Printed();
    EXPECT_TRUE(fs::is_empty(work)) << "nothing is written where the game was started";

    // An empty folder name is a mistake, not the root folder.
    EXPECT_EQ(Launch(content + " --data-dir ''"), 2);
    EXPECT_TRUE(Printed("--data-dir")) << Printed();
    EXPECT_TRUE(fs::is_empty(work));
}

// With no display a window would run unseen and never end: it is refused, unless the offscreen
// driver is asked for.
TEST_F(WebheroBinaryTest, AWindowWithoutADisplayIsAnError) {
    const std::string arguments = "--frames 3 --data-dir " + (directory / "data").string();
    EXPECT_EQ(Launch(arguments, "-u DISPLAY -u WAYLAND_DISPLAY -u SDL_VIDEODRIVER"), 1);
    EXPECT_TRUE(Printed("Window: no display to open a window on")) << Printed();
    // The GL driver's own leaks cannot be told from ours once SDL has unloaded it.
    EXPECT_EQ(Launch(arguments,
                     "-u DISPLAY -u WAYLAND_DISPLAY SDL_VIDEODRIVER=offscreen "
                     "ASAN_OPTIONS=detect_leaks=0"),
              0)
        << Printed();
}

// Every run logs its random seed; --seed plays that run again. On the fixed clock the seed is
// fixed, so headless runs repeat; a played window takes it from the clock, so each start differs
// (endless mode's first level among them).
TEST_F(WebheroBinaryTest, TheRandomSeedIsLoggedAndNamingItRepeatsTheRun) {
    const fs::path script = directory / "level.txt";
    std::ofstream(script) << "dump GameManager\n";
    const fs::path dump = directory / "out.json";
    const auto endlessLevel = [&](const std::string& seed) {
        fs::remove_all(directory / "data");
        EXPECT_EQ(RunHeadless("--set Max32=1 " + seed + " --script " + script.string() +
                              " --dump " + dump.string()),
                  0)
            << Printed();
        return nlohmann::json::parse(std::ifstream(dump))["objects"]["GameManager"]["level"];
    };
    std::set<int> levels;
    for (int seed = 1; seed <= 8; ++seed) {
        const int level = endlessLevel("--seed " + std::to_string(seed));
        EXPECT_TRUE(Printed("Random seed " + std::to_string(seed))) << Printed();
        EXPECT_EQ(endlessLevel("--seed " + std::to_string(seed)), level) << "seed " << seed;
        levels.insert(level);
    }
    EXPECT_GT(levels.size(), 1u) << "the seed chooses endless mode's first level";
    endlessLevel("");
    EXPECT_TRUE(Printed("Random seed 1 ")) << Printed();

    ASSERT_EQ(Launch("--frames 2 --window 54x96 --data-dir " + (directory / "window").string(),
                     "SDL_VIDEODRIVER=offscreen SDL_AUDIODRIVER=dummy ASAN_OPTIONS=detect_leaks=0"),
              0)
        << Printed();
    EXPECT_TRUE(Printed("Random seed ")) << Printed();
    EXPECT_FALSE(Printed("Random seed 1 ")) << "a played window seeds from the clock";
    EXPECT_EQ(RunHeadless("--seed -1"), 2) << Printed();
}

// A mistake on the command line is refused before anything runs, with one short line and the
// one exit code of usage errors.
struct UsageError {
    const char* name;
    const char* arguments;  // started in an empty working folder
    const char* message;
};

void PrintTo(const UsageError& error, std::ostream* out) {
    *out << error.arguments;
}

class WebheroUsageErrorTest : public WebheroBinary, public ::testing::TestWithParam<UsageError> {};

TEST_P(WebheroUsageErrorTest, IsOneLineAndTheUsageExitCode) {
    EXPECT_EQ(Launch(GetParam().arguments, "XDG_DATA_HOME=" + (directory / "data").string()), 2)
        << Printed();
    const std::string printed = Printed();
    EXPECT_NE(printed.find(GetParam().message), std::string::npos) << printed;
    EXPECT_EQ(std::count(printed.begin(), printed.end(), '\n'), 1) << printed;
    EXPECT_LT(printed.size(), 200u) << printed;
    EXPECT_FALSE(fs::exists(directory / "data")) << "refused before anything is written";
}

INSTANTIATE_TEST_SUITE_P(
    CommandLine, WebheroUsageErrorTest,
    ::testing::Values(
        UsageError{"FramesZero", "--headless --frames 0", "--frames: wants a whole number"},
        UsageError{"FramesBeyondTheirType", "--headless --frames 99999999999999999999",
                   "--frames: wants a whole number"},
        UsageError{"FramesNotANumber", "--headless --frames ten", "--frames: wants a whole"},
        UsageError{"UnknownOption", "--headless --bogus", "--bogus"},
        UsageError{"EmptyDataFolder", "--headless --data-dir ''", "--data-dir: the data folder"},
        UsageError{"ScriptIsAFolder", "--headless --script .", "--script .: not a file"},
        UsageError{"ScriptIsMissing", "--headless --script tap.txt", "--script tap.txt: not a"},
        UsageError{"ReplayIsMissing", "--headless --replay run.txt", "--replay run.txt: not a"},
        UsageError{"ReplayWithTheBot", "--headless --replay run.txt --bot",
                   "--replay plays the recorded pointer"},
        UsageError{"DumpIntoAMissingFolder", "--headless --dump missing/out.json",
                   "--dump missing/out.json: there is no folder missing"},
        UsageError{"DumpOntoAFolder", "--headless --dump .", "--dump .: is a folder"},
        UsageError{"ScreenshotIntoAMissingFolder", "--screenshot missing/shot.png",
                   "--screenshot missing/shot.png: there is no folder missing"},
        UsageError{"ScreenshotHeadless", "--headless --screenshot shot.png",
                   "--screenshot needs a window"},
        UsageError{"WindowSize", "--window big", "--window wants WIDTHxHEIGHT"},
        UsageError{"WindowSizeWithJunk", "--window 540x960junk", "--window wants WIDTHxHEIGHT"},
        UsageError{"SetWithoutValue", "--headless --set Level", "--set Level: expected KEY="},
        UsageError{"SetWithoutKey", "--headless --set =", "--set =: expected KEY=VALUE"},
        UsageError{"SetNotANumber", "--headless --set FX=nan", "--set FX=nan: a number must"},
        UsageError{"SetBeyondAWholeNumber", "--headless --set Level=99999999999",
                   "--set Level=99999999999: a whole number from"},
        UsageError{"RemoteWithoutKey", "--headless --remote =x", "--remote =x: expected KEY=VALUE"},
        UsageError{"RemoteNotANumber", "--headless --remote FTUE=nan",
                   "--remote FTUE=nan: a remote number is a whole number"},
        UsageError{"UtcNotAMoment", "--headless --utc 2027-02-30T12:00:00Z",
                   "--utc wants a UTC moment such as 2027-01-03T12:00:00Z"}),
    [](const ::testing::TestParamInfo<UsageError>& info) { return info.param.name; });

// A file that cannot be written once the run is over fails the run; it is never reported as
// success.
TEST_F(WebheroBinaryTest, AnOutputThatCannotBeWrittenFailsTheRun) {
    EXPECT_EQ(RunHeadless("--dump /dev/full"), 1) << Printed();
    EXPECT_TRUE(Printed("State dump: cannot write /dev/full")) << Printed();
    // Nobody may create files in /proc, not even root.
    EXPECT_EQ(Launch("--frames 2 --data-dir " + (directory / "data").string() +
                         " --window 54x96 --screenshot /proc/shot.png",
                     "SDL_VIDEODRIVER=offscreen SDL_AUDIODRIVER=dummy ASAN_OPTIONS=detect_leaks=0"),
              1)
        << Printed();
    EXPECT_TRUE(Printed("--screenshot /proc/shot.png: the picture could not be written"))
        << Printed();
}

// The bot webs a decoy enemy and the copies it splits into; the dump shows the decoy's stop
// cleared and every copy dead.
TEST_F(WebheroBinaryTest, TheBotClearsADecoysStopAndItsCopies) {
    const fs::path dump = directory / "out.json";
    ASSERT_EQ(Launch("--headless --bot --content " + std::string(CONTENT_DIR) + " --data-dir " +
                     (directory / "data").string() + " --set Level=1 --remote FTUE=0 --script " +
                     REPOSITORY_DIR + "/tests/app/decoy-group.txt --dump " + dump.string()),
              0)
        << Printed();
    EXPECT_TRUE(Printed("bot: world 1 level 1 won")) << Printed();
    const nlohmann::json objects = nlohmann::json::parse(std::ifstream(dump))["objects"];
    EXPECT_EQ(objects["Enemies 2"]["size"], 0);
    EXPECT_EQ(objects["Enemies 2"]["_oneTime"], true);
    EXPECT_EQ(objects["Enemy Kills"]["decoys"], 2);
    EXPECT_EQ(objects["Enemy Kills"]["decoysKilled"], 2);
}

// A world scene that cannot be read fails the run, whether it is named or the saved progress
// leads to it; the game itself plays on without it.
struct BrokenScene {
    const char* name;
    const char* contents;  // nullptr: the file is missing
    const char* arguments;
};

class WebheroBrokenSceneTest : public WebheroBinary,
                               public ::testing::TestWithParam<BrokenScene> {};

TEST_P(WebheroBrokenSceneTest, FailsTheRun) {
    const fs::path content = directory / "content";
    fs::copy(CONTENT_DIR, content, fs::copy_options::recursive);
    const fs::path scene = content / "scenes/World3V1.json";
    fs::remove(scene);
    if (GetParam().contents) std::ofstream(scene) << GetParam().contents;
    EXPECT_EQ(Launch("--headless --frames 120 --content " + content.string() + " --data-dir " +
                     (directory / "data").string() + " " + GetParam().arguments),
              1)
        << Printed();
    EXPECT_TRUE(Printed("World3V1")) << Printed();
}

INSTANTIATE_TEST_SUITE_P(
    Scenes, WebheroBrokenSceneTest,
    ::testing::Values(BrokenScene{"MissingAndNamed", nullptr, "--scene World3V1"},
                      BrokenScene{"MissingAndSaved", nullptr, "--set World=3"},
                      BrokenScene{"NotUtf8AndNamed", "{\"name\": \"\xff\xfe\"}",
                                  "--scene World3V1"}),
    [](const ::testing::TestParamInfo<BrokenScene>& info) { return info.param.name; });

}  // namespace
