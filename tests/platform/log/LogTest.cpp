#include "platform/log/Log.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>

namespace {

namespace fs = std::filesystem;
using engine::Log;

std::string Read(const fs::path& path) {
    std::ifstream file(path);
    return std::string{std::istreambuf_iterator<char>(file), {}};
}

// Problems reach standard error, where a terminal or a service manager shows them apart from
// the game's progress lines.
TEST(LogTest, WarningsAndErrorsGoToStandardErrorAndInformationToStandardOutput) {
    testing::internal::CaptureStdout();
    testing::internal::CaptureStderr();
    Log::Info("loaded the scene");
    Log::Warning("a slow frame");
    Log::Error("a broken file");
    const std::string out = testing::internal::GetCapturedStdout();
    const std::string err = testing::internal::GetCapturedStderr();
    EXPECT_NE(out.find("loaded the scene"), std::string::npos) << out;
    EXPECT_EQ(out.find("a slow frame"), std::string::npos) << out;
    EXPECT_NE(err.find("[warning] a slow frame"), std::string::npos) << err;
    EXPECT_NE(err.find("[error] a broken file"), std::string::npos) << err;
    EXPECT_EQ(err.find("loaded the scene"), std::string::npos) << err;
}

// Debug lines trace what the game does step by step: kept in the file a player may send, kept
// off the console.
TEST(LogTest, DebugLinesGoToTheLogFileOnly) {
    const fs::path folder =
        fs::path(testing::TempDir()) / ("webhero-log-debug-test-" + std::to_string(getpid()));
    fs::remove_all(folder);
    const fs::path path = folder / "webhero.log";
    ASSERT_TRUE(Log::OpenFile(path.string(), 1));
    testing::internal::CaptureStdout();
    testing::internal::CaptureStderr();
    Log::Debug("stepped {}", 3);
    const std::string out = testing::internal::GetCapturedStdout();
    const std::string err = testing::internal::GetCapturedStderr();
    Log::CloseFile();
    EXPECT_EQ(out.find("stepped"), std::string::npos) << out;
    EXPECT_EQ(err.find("stepped"), std::string::npos) << err;
    EXPECT_NE(Read(path).find("[debug] stepped 3"), std::string::npos) << Read(path);
    fs::remove_all(folder);
}

// Each run opens the file anew; the files of the runs before move up by one and the oldest
// beyond the kept number is dropped, so a player can send the last few runs.
TEST(LogTest, TheLogFileKeepsTheLastRuns) {
    const fs::path folder =
        fs::path(testing::TempDir()) / ("webhero-log-test-" + std::to_string(getpid()));
    fs::remove_all(folder);
    const fs::path path = folder / "webhero.log";
    constexpr int kKept = 3;
    for (int run = 1; run <= kKept + 2; ++run) {
        ASSERT_TRUE(Log::OpenFile(path.string(), kKept));
        Log::Warning("run {}", run);
        Log::CloseFile();
        Log::Warning("after run {}", run);
    }
    EXPECT_NE(Read(path).find("run 5"), std::string::npos);
    EXPECT_NE(Read(folder / "webhero.1.log").find("run 4"), std::string::npos);
    EXPECT_NE(Read(folder / "webhero.2.log").find("run 3"), std::string::npos);
    EXPECT_EQ(std::distance(fs::directory_iterator(folder), fs::directory_iterator()), kKept);
    EXPECT_EQ(Read(path).find("after run"), std::string::npos) << "closed files are left alone";
    fs::remove_all(folder);
}

// A copy started at the same moment as another may lose the race to move the earlier runs'
// files; it still logs, into the current file, which is the user's alone to read.
TEST(LogTest, ACopyThatCannotMoveTheEarlierRunsUpStillLogsIntoTheCurrentFile) {
    const fs::path folder =
        fs::path(testing::TempDir()) / ("webhero-log-race-test-" + std::to_string(getpid()));
    fs::remove_all(folder);
    fs::create_directories(folder / "webhero.2.log/held");  // no file can be moved onto it
    const fs::path path = folder / "webhero.log";
    std::ofstream(path) << "run before\n";
    std::ofstream(folder / "webhero.1.log") << "two runs before\n";
    const mode_t before = umask(0);
    ASSERT_TRUE(Log::OpenFile(path.string(), 3));
    umask(before);
    Log::Warning("this run");
    Log::CloseFile();
    EXPECT_NE(Read(path).find("this run"), std::string::npos);
    EXPECT_EQ(fs::status(path).permissions() & (fs::perms::group_all | fs::perms::others_all),
              fs::perms::none);
    EXPECT_TRUE(fs::is_directory(folder / "webhero.2.log"));
    fs::remove_all(folder);
}

}  // namespace
