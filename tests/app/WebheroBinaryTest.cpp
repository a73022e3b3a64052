#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>

namespace {

namespace fs = std::filesystem;

// The game binary on the game's own content, as scripts and players run it: started from a
// working folder of its own, with a home folder of its own, so that nothing reaches the real
// user's folders.
class WebheroBinary {
  protected:
    WebheroBinary() {
        fs::remove_all(directory);
        fs::create_directories(work);
        fs::create_directories(home);
    }
    ~WebheroBinary() { fs::remove_all(directory); }

    // The exit code of the game run with `arguments`, in `environment` (env's -u NAME options,
    // then VAR=value assignments).
    int Launch(const std::string& arguments, const std::string& environment = "") {
        const std::string command = "cd " + work.string() + " && env -u XDG_DATA_HOME " +
                                    environment + " HOME=" + home.string() + " " + WEBHERO_BINARY +
                                    " " + arguments + " > " + (directory / "output.txt").string() +
                                    " 2>&1";
        const int status = std::system(command.c_str());
        return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    }
    // A headless run of 10 frames on the source tree's content and a data folder of its own.
    int RunHeadless(const std::string& arguments) {
        return Launch("--headless --content " + std::string(CONTENT_DIR) + " --data-dir " +
                      (directory / "data").string() + " --frames 10 " + arguments);
    }
    // Unique among the tests of this program, which CTest may run at the same time (and other
    // build trees beside it: the process id tells them apart).
    static std::string TestName() {
        std::string name = ::testing::UnitTest::GetInstance()->current_test_info()->name();
        std::replace(name.begin(), name.end(), '/', '-');
        return name;
    }
    std::string Printed() const {
        std::ifstream output(directory / "output.txt");
        return std::string{std::istreambuf_iterator<char>(output), {}};
    }
    bool Printed(const std::string& text) const {
        return Printed().find(text) != std::string::npos;
    }

    const fs::path directory = fs::path(testing::TempDir()) /
                               ("webhero-binary-" + std::to_string(getpid()) + "-" + TestName());
    const fs::path work = directory / "work";
    const fs::path home = directory / "home";
};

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
        UsageError{"DumpIntoAMissingFolder", "--headless --dump missing/out.json",
                   "--dump missing/out.json: there is no folder missing"},
        UsageError{"DumpOntoAFolder", "--headless --dump .", "--dump .: is a folder"},
        UsageError{"ScreenshotIntoAMissingFolder", "--screenshot missing/shot.png",
                   "--screenshot missing/shot.png: there is no folder missing"},
        UsageError{"ScreenshotHeadless", "--headless --screenshot shot.png",
                   "--screenshot needs a window"},
        UsageError{"WindowSize", "--window big", "--window wants WIDTHxHEIGHT"},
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

}  // namespace
