/*
 * Checks that settings are loaded from a shipped and a user's file, stored back into the user's
 * file, and read as numbers within a range. Settings are shared by the whole process, so each
 * fixture clears them before and after a test to keep one test's values out of the next. What goes
 * wrong is expected in `errors`, which the engine fixture provides, while the values in force are
 * read back through Settings itself.
 */
#include "services/Settings.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <nlohmann/json.hpp>

#include "support/EngineFixture.h"
#include "support/FullDisk.h"
#include "support/TempFolder.h"

namespace {

namespace fs = std::filesystem;
using game::Settings;

// The user's settings.json in an odd state: it is reported and skipped, the shipped values hold,
// and the start neither crashes nor waits.
struct OverrideCase {
    const char* name;
    // Creates the odd file at the given path. It is a plain function pointer, so the lambdas in
    // the list below must not capture anything.
    void (*make)(const std::string& path);
    const char* says;
};

class SettingsOverrideTest : public testing_support::EngineFixture,
                             public ::testing::WithParamInterface<OverrideCase> {
  protected:
    // The process id and the case name keep test processes that run side by side out of each
    // other's folders. Anything left under the same name is removed before the folder is made.
    SettingsOverrideTest()
        : folder_(fs::temp_directory_path() /
                  ("settings-" + std::to_string(getpid()) + "-" + GetParam().name)) {
        Settings::Clear();
        fs::remove_all(folder_);
        // Only the folder for the user's file is made here; settings.json itself is left to the
        // case's `make`.
        fs::create_directories(folder_ / "user");
        std::ofstream(folder_ / "shipped.json") << R"({"geolocationUrl": "http://shipped"})";
    }
    ~SettingsOverrideTest() override {
        Settings::Clear();
        fs::remove_all(folder_);
    }

    fs::path folder_;
};

TEST_P(SettingsOverrideTest, IsReportedAndTheShippedValuesHold) {
    const std::string user = (folder_ / "user" / "settings.json").string();
    GetParam().make(user);
    Settings::Load((folder_ / "shipped.json").string(), user);
    EXPECT_EQ(Settings::Get("geolocationUrl"), "http://shipped");
    // This is an ASSERT because the lines below read errors[0], which must exist.
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_NE(errors[0].find(user), std::string::npos) << errors[0];
    EXPECT_NE(errors[0].find(GetParam().says), std::string::npos) << errors[0];
}

void WriteText(const std::string& path, const std::string& text) {
    std::ofstream(path) << text;
}

// Opening a fifo for reading normally blocks until something writes to it, so that case would hang
// if the file were simply opened. 1e400 is beyond the largest double, about 1.8e308, and the valid
// "geolocationUrl" beside it must be dropped as well. The nesting case is 10000 levels deep
// against a limit of 128.
INSTANTIATE_TEST_SUITE_P(
    Files, SettingsOverrideTest,
    ::testing::Values(
        OverrideCase{"Directory", [](const std::string& path) { fs::create_directory(path); },
                     "is not a regular file"},
        OverrideCase{"Fifo", [](const std::string& path) { mkfifo(path.c_str(), 0644); },
                     "is not a regular file"},
        OverrideCase{"NumberBeyondADouble",
                     [](const std::string& path) {
                         WriteText(path, R"({"geolocationUrl": "x", "n": 1e400})");
                     },
                     "is not valid JSON"},
        OverrideCase{"DeepNesting",
                     [](const std::string& path) {
                         WriteText(path, std::string(10000, '[') + std::string(10000, ']'));
                     },
                     "deeper than 128 levels"}),
    [](const auto& info) { return std::string(info.param.name); });

// Gives an empty text when the file cannot be opened, so a lost file fails the comparisons made
// with the result.
std::string ReadText(const std::string& path) {
    std::ifstream file(path);
    return std::string(std::istreambuf_iterator<char>(file), {});
}

// Storing a setting rewrites the user's file: it keeps the other settings, is the user's own,
// and is never left cut off or empty.
class SettingsStoreTest : public testing_support::EngineFixture {
  protected:
    SettingsStoreTest() { Settings::Clear(); }
    ~SettingsStoreTest() override { Settings::Clear(); }
};

TEST_F(SettingsStoreTest, KeepsTheOtherSettingsInAFileForTheUserOnly) {
    const testing_support::TempFolder folder;
    const std::string user = folder / "data/settings.json";
    fs::create_directories(folder / "data");
    WriteText(user, R"({"geolocationUrl": "http://mine"})");
    const mode_t before = umask(0);  // even a lax umask leaves others out
    Settings::Store(user, "renderQuality", "low");
    // The umask belongs to the whole process, so it is put back as soon as Store is done and
    // before any check.
    umask(before);
    // Both sides are compared as parsed JSON, so spacing and the order of the keys do not matter.
    EXPECT_EQ(nlohmann::json::parse(ReadText(user)),
              nlohmann::json({{"geolocationUrl", "http://mine"}, {"renderQuality", "low"}}));
    EXPECT_EQ(Settings::Get("renderQuality"), "low");
    EXPECT_EQ(fs::status(user).permissions() & (fs::perms::group_all | fs::perms::others_all),
              fs::perms::none);
    // No file with the ".new" ending may remain beside the settings, after a successful store here
    // or a failed one in the next test.
    EXPECT_FALSE(fs::exists(user + ".new"));
    EXPECT_TRUE(errors.empty());
}

TEST_F(SettingsStoreTest, OnAFullDiskKeepsTheOldFileAndSaysSoOnce) {
    const testing_support::FullDisk disk;
    if (!disk.mounted()) GTEST_SKIP() << "mounting a small file system needs root";
    const std::string user = disk / "settings.json";
    const std::string old = R"({"geolocationUrl": "http://mine"})";
    WriteText(user, old);
    // The old file has to be written before the disk is filled. The 8192 characters stored next
    // are then too much for the space left, while the session still takes the new value.
    disk.Fill();
    Settings::Store(user, "renderQuality", std::string(8192, 'h'));
    EXPECT_EQ(ReadText(user), old);
    EXPECT_FALSE(fs::exists(user + ".new"));
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_NE(errors[0].find("is kept as it was"), std::string::npos) << errors[0];
    EXPECT_EQ(Settings::Get("renderQuality").size(), 8192u) << "this session still uses it";
}

struct NumberCase {
    const char* name;
    const char* value;  // nullptr: unset
    float read;
    // A case that sets this must have a value, since each error is searched for that text.
    bool logged;
};

class SettingsNumberTest : public testing_support::EngineFixture,
                           public ::testing::WithParamInterface<NumberCase> {
  protected:
    SettingsNumberTest() { Settings::Clear(); }
    ~SettingsNumberTest() override { Settings::Clear(); }
};

TEST_P(SettingsNumberTest, ANumberOutsideItsRangeOrNoNumberGivesTheFallbackWithoutShowingIt) {
    if (GetParam().value) Settings::Set("seconds", GetParam().value);
    EXPECT_EQ(Settings::GetNumberBetween("seconds", 1.0f, 30.0f, 5.0f), GetParam().read);
    EXPECT_EQ(errors.size(), GetParam().logged ? 1u : 0u);
    // An error shows the setting's name, never its value.
    for (const std::string& error : errors) {
        EXPECT_EQ(error.find(GetParam().value), std::string::npos) << error;
    }
}

// The range is 1 to 30 with a fallback of 5. Its top is included, so "30" is read as 30, while
// "45" gives 5 and is not cut down to 30. "2s" is refused as a whole, though it begins with a
// number. An unset value gives the fallback without an error.
INSTANTIATE_TEST_SUITE_P(Numbers, SettingsNumberTest,
                         ::testing::Values(NumberCase{"Unset", nullptr, 5.0f, false},
                                           NumberCase{"InRange", "2.5", 2.5f, false},
                                           NumberCase{"AtTheTop", "30", 30.0f, false},
                                           NumberCase{"AboveTheRange", "45", 5.0f, true},
                                           NumberCase{"TrailingText", "2s", 5.0f, true},
                                           NumberCase{"NoNumber", "soon", 5.0f, true}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
