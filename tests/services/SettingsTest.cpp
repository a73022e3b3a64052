#include "services/Settings.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>

#include "support/EngineFixture.h"

namespace {

namespace fs = std::filesystem;
using game::Settings;

// The user's settings.json in an odd state: it is reported and skipped, the shipped values hold,
// and the start neither crashes nor waits.
struct OverrideCase {
    const char* name;
    void (*make)(const std::string& path);
    const char* says;
};

class SettingsOverrideTest : public testing_support::EngineFixture,
                             public ::testing::WithParamInterface<OverrideCase> {
  protected:
    SettingsOverrideTest()
        : folder_(fs::temp_directory_path() /
                  ("settings-" + std::to_string(getpid()) + "-" + GetParam().name)) {
        Settings::Clear();
        fs::remove_all(folder_);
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
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_NE(errors[0].find(user), std::string::npos) << errors[0];
    EXPECT_NE(errors[0].find(GetParam().says), std::string::npos) << errors[0];
}

void WriteText(const std::string& path, const std::string& text) {
    std::ofstream(path) << text;
}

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

struct NumberCase {
    const char* name;
    const char* value;  // nullptr: unset
    float read;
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

INSTANTIATE_TEST_SUITE_P(Numbers, SettingsNumberTest,
                         ::testing::Values(NumberCase{"Unset", nullptr, 5.0f, false},
                                           NumberCase{"InRange", "2.5", 2.5f, false},
                                           NumberCase{"AtTheTop", "30", 30.0f, false},
                                           NumberCase{"AboveTheRange", "45", 5.0f, true},
                                           NumberCase{"TrailingText", "2s", 5.0f, true},
                                           NumberCase{"NoNumber", "soon", 5.0f, true}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
