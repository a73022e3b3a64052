#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>

#include "app/RunRecorder.h"
#include "app/Scenario.h"
#include "support/CaseName.h"
#include "support/EngineFixture.h"
#include "support/TempFolder.h"
#include "support/WebheroBinary.h"

namespace {

namespace fs = std::filesystem;
using nlohmann::json;

// Two dumps of the same end: every store key the same, the objects' fields the same with
// positions and distances within float rounding.
void ExpectSameEnd(const json& recorded, const json& replayed, const std::string& where = "") {
    EXPECT_EQ(recorded["frames"], replayed["frames"]) << where;
    EXPECT_EQ(recorded["utc"], replayed["utc"]) << where;
    EXPECT_EQ(recorded["store"], replayed["store"]) << where;
    const json difference = json::diff(recorded["objects"], replayed["objects"]);
    for (const json& change : difference) {
        const json::json_pointer at(change["path"].get<std::string>());
        const json& was = recorded["objects"][at];
        const json& is = change.value("value", json());
        const bool rounding = was.is_number_float() && is.is_number() &&
                              std::abs(was.get<double>() - is.get<double>()) <=
                                  1e-4 * std::max(1.0, std::abs(was.get<double>()));
        EXPECT_TRUE(rounding) << where << ": " << change.dump() << " was " << was.dump();
    }
}

json ReadJson(const fs::path& path) {
    std::ifstream file(path);
    return json::parse(file, nullptr, false);
}

class RecordReplayTest : public testing_support::WebheroBinary, public ::testing::Test {
  protected:
    std::string Headless(const fs::path& data) const {
        return "--headless --content " + std::string(CONTENT_DIR) + " --data-dir " + data.string() +
               " ";
    }
    static constexpr const char* kOffscreen =
        "SDL_VIDEODRIVER=offscreen SDL_AUDIODRIVER=dummy ASAN_OPTIONS=detect_leaks=0";
};

// The bot plays world 1 from its start through its third level with a seeded store and remote
// value; the recording replays to the same end, even on the data folder the run left behind (its
// progress and remote values differ from the start's: the replay takes only the recording's).
TEST_F(RecordReplayTest, ABotRunOfWorldOnesFirstThreeLevelsReplaysToTheSameDump) {
    const fs::path data = directory / "data", recording = directory / "run.txt";
    const fs::path recorded = directory / "recorded.json", replayed = directory / "replayed.json";
    ASSERT_EQ(Launch(Headless(data) + "--bot --levels 3 --set Coin=7 --remote RateApp=0 --record " +
                     recording.string() + " --dump " + recorded.string()),
              0)
        << Printed();
    const json end = ReadJson(recorded);
    ASSERT_EQ(end["store"]["LevelsCompleted"], 3) << Printed();
    std::ofstream(data / "remote-values.json") << R"({"FTUE": "0", "BonusLevels": "0"})";
    const auto storeBefore = fs::last_write_time(data / "store.db");

    ASSERT_EQ(
        Launch(Headless(data) + "--replay " + recording.string() + " --dump " + replayed.string()),
        0)
        << Printed();
    ExpectSameEnd(end, ReadJson(replayed));
    EXPECT_EQ(fs::last_write_time(data / "store.db"), storeBefore)
        << "a replay leaves the saved progress alone";
}

// A window run on the wall clock at the lowest quality, recorded through the settings panel's
// switch, replays to the dump saved beside it, in a window at the highest quality and headless:
// neither the clock's frame steps nor what is drawn changes play.
TEST_F(RecordReplayTest, AWindowRecordingReplaysTheSameAtAnotherQualityAndHeadless) {
    const fs::path data = directory / "data", replay = directory / "replay";
    fs::create_directories(data);
    fs::create_directories(replay);
    std::ofstream(data / "settings.json") << R"({"renderQuality": "low"})";
    std::ofstream(replay / "settings.json") << R"({"renderQuality": "high"})";
    // Four seconds in, the bot is still fighting: its level not won, the run's exit code is 1.
    // On a slow machine the wall clock's long steps may see it lose sooner, which ends the run.
    EXPECT_EQ(Launch("--content " + std::string(CONTENT_DIR) + " --data-dir " + data.string() +
                         " --window 270x480 --scene World1V1 --bot --frames 240 --set RecordRuns=1",
                     kOffscreen),
              1)
        << Printed();
    std::vector<fs::path> recordings;
    for (const auto& entry : fs::directory_iterator(data / "recordings"))
        if (entry.path().extension() == ".txt") recordings.push_back(entry.path());
    ASSERT_EQ(recordings.size(), 1u) << Printed();
    const fs::path recording = recordings[0];
    EXPECT_NE(recording.filename().string().find("_world1_level1.txt"), std::string::npos)
        << recording;
    std::stringstream text;
    text << std::ifstream(recording).rdbuf();
    EXPECT_NE(text.str().find("\n1 clock "), std::string::npos) << "the wall clock's steps";
    EXPECT_NE(text.str().find("\nwindow 270x480\n"), std::string::npos);
    fs::path beside = recording;
    beside.replace_extension(".dump.json");
    const json end = ReadJson(beside);
    ASSERT_GT(end["frames"].get<int>(), 60) << "the recording ends where the run did";
    ASSERT_LE(end["frames"].get<int>(), 240);
    ASSERT_TRUE(end["objects"]["Player"]["gameStarted"].get<bool>()) << "the bot played";

    const fs::path windowDump = directory / "window.json",
                   headlessDump = directory / "headless.json";
    ASSERT_EQ(Launch("--content " + std::string(CONTENT_DIR) + " --data-dir " + replay.string() +
                         " --replay " + recording.string() + " --dump " + windowDump.string(),
                     kOffscreen),
              0)
        << Printed();
    ExpectSameEnd(end, ReadJson(windowDump), "in a window at high quality");
    ASSERT_EQ(Launch(Headless(replay) + "--replay " + recording.string() + " --dump " +
                     headlessDump.string()),
              0)
        << Printed();
    ExpectSameEnd(end, ReadJson(headlessDump), "headless");
}

// A recording is played exactly or not at all: a line that cannot be read refuses it, naming
// the line, where a hand-written scenario would skip it.
struct Damage {
    const char* name;
    int line;  // of the recording below, replaced with `text`
    const char* text;
};

class RecordingFileTest : public testing_support::EngineFixture {};

class DamagedRecordingTest : public testing_support::EngineFixture,
                             public ::testing::WithParamInterface<Damage> {};

constexpr const char* kRecording[] = {
    "# a recorded run",
    "seed 7",
    "utc 2027-01-03T12:00:00.000Z",
    "scene World1V1",
    "window 540x960",
    R"(store {"Coin": 50, "FX": 1.0, "Name": "3 # not a comment"})",
    R"(remote {"FTUE": "1", "DC1": 0})",
    R"(settings {"rewardedAdSeconds": "5"})",
    "dump Player",
    "2 press 270 200",
    "2 release 270 200",
    "1 clock 0 16701 16650",
    "4 clock 17002",
    "5 keydown w",
    "5 end",
};

std::string RecordingWith(int line, const std::string& text) {
    std::string recording;
    for (int number = 1; const char* original : kRecording)
        recording += (number++ == line ? text : std::string(original)) + "\n";
    return recording;
}

TEST_F(RecordingFileTest, AnUndamagedRecordingGivesItsStartAndSteps) {
    std::istringstream input(RecordingWith(0, ""));
    const app::Scenario scenario = app::Scenario::Parse(input, "run.txt", true);
    EXPECT_EQ(errors, std::vector<std::string>{});
    EXPECT_EQ(scenario.damagedLine(), 0);
    const app::Scenario::Start& start = scenario.start();
    EXPECT_EQ(start.seed, 7u);
    EXPECT_EQ(start.scene, "World1V1");
    ASSERT_TRUE(start.window);
    EXPECT_EQ(start.window->height, 960);
    ASSERT_TRUE(start.store);
    EXPECT_EQ(start.store->at("Coin"), engine::KeyValueStore::Value(50));
    EXPECT_EQ(start.store->at("FX"), engine::KeyValueStore::Value(1.0f)) << "a whole float";
    EXPECT_EQ(start.store->at("Name"),
              engine::KeyValueStore::Value(std::string("3 # not a comment")));
    EXPECT_EQ(start.remote.at("DC1"), game::RemoteValue(0));
    EXPECT_EQ(scenario.clockSteps(), (std::vector<uint32_t>{0, 16701, 16650, 17002}));
    EXPECT_EQ(scenario.lastFrame(), 5);
    EXPECT_EQ(scenario.steps().size(), 3u);
}

TEST_P(DamagedRecordingTest, IsRefusedWithTheLineNumber) {
    const testing_support::TempFolder folder;
    const std::string path = folder / "run.txt";
    std::ofstream(path) << RecordingWith(GetParam().line, GetParam().text);
    EXPECT_FALSE(app::Scenario::Load(path, true));
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_EQ(errors[0].find("Recording " + path + ":" + std::to_string(GetParam().line) +
                             ": cannot read"),
              0u)
        << errors[0];
    // As a scenario, the same file plays what it can read (a clock line may lose its place).
    errors.clear();
    EXPECT_TRUE(app::Scenario::Load(path));
    EXPECT_GE(errors.size(), 1u);
}

INSTANTIATE_TEST_SUITE_P(Recording, DamagedRecordingTest,
                         ::testing::Values(Damage{"SeedNotANumber", 2, "seed seven"},
                                           Damage{"UtcNotAMoment", 3, "utc yesterday"},
                                           Damage{"WindowWithoutHeight", 5, "window 540x"},
                                           Damage{"StoreCutShort", 6, R"(store {"Coin": 5)"},
                                           Damage{"StoreValueNotHeld", 6, R"(store {"Coin": [1]})"},
                                           Damage{"RemoteFloat", 7, R"(remote {"FTUE": 0.5})"},
                                           Damage{"EventWithoutItsPoint", 10, "2 press 270"},
                                           Damage{"ClockStepsOutOfOrder", 13, "9 clock 17002"},
                                           Damage{"ClockStepNotANumber", 12, "1 clock 0 16701 x"},
                                           Damage{"ClockAtAFrameNoRunReaches", 13,
                                                  "1e300 clock 17002"},
                                           Damage{"UnknownWord", 14, "5 keydown w please"}),
                         testing_support::CaseName{});

// What the recorder writes of the start reads back the same, types and odd texts included.
TEST_F(RecordingFileTest, ARecordedStartReadsBackTheSame) {
    app::Scenario::Start start;
    start.seed = 4294967295u;
    start.utc = "2027-01-03T12:00:00.250Z";
    start.store = app::Scenario::StoreValues{{"Level", 3},
                                             {"FX", 1.0f},
                                             {"Percent", 0.1f},
                                             {"Skin Selected 10", -2},
                                             {"Visit", std::string("3")},
                                             {"DCJSON", std::string("[{\"a\":1}]\n# \"x\"")}};
    start.remote = {{"FTUE", game::RemoteValue("1")}, {"Max", game::RemoteValue(4)}};
    start.settings = {{"consentState", "applies"}};
    const testing_support::TempFolder folder;
    const std::string path = folder / "run.txt";
    auto& recorder = engine.AddSystem<app::RunRecorder>(
        engine, start, std::vector<std::string>{"Player"}, nullptr);
    ASSERT_TRUE(recorder.Save(path));
    engine.pointer().Press({12.345678f, 0.1f});
    engine.keyboard().Press(' ');
    engine.Step();
    recorder.Stop();
    const std::optional<app::Scenario> read = app::Scenario::Load(path, true);
    ASSERT_TRUE(read) << (errors.empty() ? "" : errors[0]);
    EXPECT_EQ(read->start().seed, start.seed);
    EXPECT_EQ(read->start().utc, start.utc);
    EXPECT_EQ(read->start().store, start.store);
    EXPECT_EQ(read->start().remote, start.remote);
    EXPECT_EQ(read->start().settings, start.settings);
    EXPECT_EQ(read->dumpedObjects(), std::vector<std::string>{"Player"});
    EXPECT_EQ(read->lastFrame(), 1);
    ASSERT_EQ(read->steps().size(), 2u) << "the press and the space bar";
    EXPECT_EQ(read->steps()[0].position, glm::vec2(12.345678f, 0.1f)) << "to the float";
    EXPECT_EQ(read->steps()[1].key, ' ');
}

TEST(RunRecorderTest, NamesItsFilesByTheDateAndTheLevel) {
    EXPECT_EQ(app::RunRecorder::FileName("2027-01-03T12:30:05.250Z", 2, 4),
              "2027-01-03_12-30-05_world2_level4.txt");
}

}  // namespace
