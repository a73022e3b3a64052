/*
 * Tests what a run is set up from and what it leaves behind: timed input scripts, store values
 * given as text, the choice of the first scene and the JSON state dump. Script tests parse a text,
 * attach it to the engine before the first step, then step frame by frame and read the pointer or
 * keyboard after each step. Store and dump tests seed values first, then look at the store
 * directly or parse the written file back. Refusals are checked through the messages gathered in
 * the fixture's errors list, so tests expecting success also expect that list to be empty or
 * exact.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>

#include "app/Scenario.h"
#include "app/StateDump.h"
#include "platform/store/KeyValueStore.h"
#include "support/CaseName.h"
#include "support/EngineFixture.h"
#include "support/TempFolder.h"
#include "support/WorldScenes.h"

namespace {

using engine::Pointer;

class CommandLineTest : public testing_support::WorldSceneFixture {
  protected:
    // Parses the text under the source name "test", which is the name error messages carry
    // ("Scenario test:2: ..."). The scenario is attached before the caller's first Step, so events
    // due on the earliest frames are not missed.
    app::Scenario& Play(const std::string& script) {
        std::istringstream input(script);
        app::Scenario& scenario =
            engine.AddSystem<app::Scenario>(app::Scenario::Parse(input, "test"));
        scenario.Attach(engine);
        return scenario;
    }
};

TEST_F(CommandLineTest, ScenarioEventsReachThePointerOnTheFrameTheyAreDue) {
    Play(
        "# frame numbers count from 1; times are game seconds\n"
        "3 press 10 20\n"
        "3 move 30 40\n"
        "0.1s release 50 60   # 0.1 s is reached at the end of frame 6\n");
    struct Seen {
        long frame;
        bool pressed, held, released;
        glm::vec2 position;
    };
    // Only frames with a press or release edge are recorded, so eight steps must give exactly two
    // entries; a third would mean an edge lasted longer than its frame.
    std::vector<Seen> seen;
    for (int frame = 0; frame < 8; ++frame) {
        engine.Step();
        const Pointer& pointer = engine.pointer();
        if (pointer.pressedThisFrame() || pointer.releasedThisFrame())
            seen.push_back({engine.time().frameCount(), pointer.pressedThisFrame(), pointer.held(),
                            pointer.releasedThisFrame(), pointer.position()});
    }
    ASSERT_EQ(seen.size(), 2u);
    EXPECT_EQ(seen[0].frame, 3);
    EXPECT_TRUE(seen[0].pressed && seen[0].held);
    EXPECT_EQ(seen[0].position, glm::vec2(30, 40)) << "events of one frame keep their order";
    // Six steps of 1/60 s make 0.1 s, so that time is reached only once frame 6 is over, and the
    // release goes out with frame 7.
    EXPECT_EQ(seen[1].frame, 7);
    EXPECT_TRUE(seen[1].released && !seen[1].held);
    EXPECT_EQ(seen[1].position, glm::vec2(50, 60));
}

// Lines need not be in the order they fall due; those due on one frame, by frame number or by
// game time, still go out in file order.
TEST_F(CommandLineTest, ScenarioEventsDueTogetherKeepTheFileOrderWhateverTheLineOrder) {
    Play(
        "7 move 5 5\n"
        "2 press 1 1\n"
        "0.1s move 2 2   # due with frame 7\n"
        "7 move 3 3\n");
    std::vector<std::pair<long, glm::vec2>> moves;
    for (int frame = 0; frame < 8; ++frame) {
        engine.Step();
        if (engine.pointer().pressedThisFrame())
            moves.push_back({engine.time().frameCount(), engine.pointer().position()});
        // Reads the pointer after all three events of frame 7 have gone out: (5, 5), then (2, 2),
        // then (3, 3). Placing timed events after numbered ones would leave (2, 2) instead.
        if (engine.time().frameCount() == 7) moves.push_back({7, engine.pointer().position()});
    }
    ASSERT_EQ(moves.size(), 2u);
    EXPECT_EQ(moves[0], std::make_pair(2L, glm::vec2(1, 1)));
    EXPECT_EQ(moves[1], std::make_pair(7L, glm::vec2(3, 3))) << "the last line of frame 7 wins";
}

// A development aid's key is held from its keydown line to its keyup line.
TEST_F(CommandLineTest, ScenarioKeysAreHeldFromDownToUp) {
    Play(
        "2 keydown w\n"
        "0.05s keyup w\n");
    std::vector<long> held;
    for (int frame = 0; frame < 6; ++frame) {
        engine.Step();
        if (engine.keyboard().held('w')) held.push_back(engine.time().frameCount());
    }
    // 0.05 s is three steps of 1/60 s, reached at the end of frame 3, so the keyup goes out with
    // frame 4 and frame 3 still counts as held.
    EXPECT_EQ(held, (std::vector<long>{2, 3})) << "released before the frame starting at 0.05 s";
}

TEST_F(CommandLineTest, TheWordSpaceNamesTheSpaceBar) {
    Play(
        "2 keydown space\n"
        "3 keyup space\n");
    std::vector<long> held;
    for (int frame = 0; frame < 4; ++frame) {
        engine.Step();
        if (engine.keyboard().held(' ')) held.push_back(engine.time().frameCount());
    }
    EXPECT_EQ(held, (std::vector<long>{2}));
}

TEST_F(CommandLineTest, UnreadableScenarioLinesAreReportedAndSkipped) {
    // Ten lines: one readable event, one readable dump request and eight bad ones, covering an
    // unknown word, a negative or malformed frame, too few or too many numbers, and a missing or
    // overlong key or object name.
    const app::Scenario& scenario = Play(
        "12 press 1 2\n"
        "12 jump 1 2\n"
        "-1 press 1 2\n"
        "2x release 1 2\n"
        "4 move 1\n"
        "5 move 1 2 3\n"
        "6 keydown\n"
        "7 keyup ww\n"
        "dump\n"
        "dump Player\n");
    // A dump line is a request kept apart from the timed steps, so it does not add to their count.
    EXPECT_EQ(scenario.steps().size(), 1u);
    EXPECT_EQ(scenario.dumpedObjects(), std::vector<std::string>{"Player"});
    ASSERT_EQ(errors.size(), 8u);
    EXPECT_EQ(errors[0], "Scenario test:2: cannot read \"12 jump 1 2\"; the line is skipped");
}

// A scenario is written by a person: a file far larger (here of blank lines, each cheap) is
// refused before any of it is read line by line.
TEST_F(CommandLineTest, AScenarioLargerThanAPersonWritesIsRefused) {
    const testing_support::TempFolder folder;
    const std::string path = folder / "huge.txt";
    // One byte over the limit. The temporary stream closes at the end of the statement, so the
    // whole file is on disk before Load looks at it.
    std::ofstream(path) << std::string(app::Scenario::kMaxBytes + 1, '\n');
    EXPECT_FALSE(app::Scenario::Load(path));
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_NE(errors[0].find("--script " + path), std::string::npos) << errors[0];
    // Cut to exactly the limit, the same file is accepted: the limit is inclusive, and a file with
    // no events at all still loads.
    std::filesystem::resize_file(path, app::Scenario::kMaxBytes);
    EXPECT_TRUE(app::Scenario::Load(path));
}

TEST_F(CommandLineTest, SeededStoreValuesTakeTheirType) {
    struct Case {
        const char* assignment;
        engine::KeyValueStore::Value expected;
    };
    // The whole text after the equals sign must read as a number to be stored as one: "3 apples"
    // stays a string although it starts with a digit. An empty value is allowed and is stored as
    // an empty string.
    for (const Case& c :
         {Case{"Level=3", 3}, Case{"FX=0.5", 0.5f}, Case{"SpecialWorld=Boss", std::string("Boss")},
          Case{"Name=3 apples", std::string("3 apples")}, Case{"Empty=", std::string()}}) {
        ASSERT_TRUE(app::SeedStoreValue(engine, c.assignment)) << c.assignment;
        const std::string key =
            std::string(c.assignment).substr(0, std::string(c.assignment).find('='));
        EXPECT_EQ(engine.store().values().at(key), c.expected) << c.assignment;
    }
    // An empty key and a missing equals sign are both refused, each with its own message.
    EXPECT_FALSE(app::SeedStoreValue(engine, "=3"));
    EXPECT_FALSE(app::SeedStoreValue(engine, "Level"));
    EXPECT_EQ(errors.size(), 2u);
}

TEST_F(CommandLineTest, TheDumpHoldsTheStoreAndTheNamedObjectsFields) {
    app::SeedStoreValue(engine, "Coin=40");
    Open(3);
    engine.Run(2);
    const testing_support::TempFolder folder;
    const std::string path = folder / "dump.json";
    // An object whose fields are unknown does not fail the dump: Nobody is written as null and
    // reported once, while the call still succeeds.
    ASSERT_TRUE(app::WriteStateDump(engine, {"GameManager", "Player", "Nobody"}, path));

    std::ifstream file(path);
    const nlohmann::json dump = nlohmann::json::parse(file);
    EXPECT_EQ(dump["store"]["World"], 3);
    EXPECT_EQ(dump["store"]["My World"], 3);
    EXPECT_EQ(dump["store"]["Coin"], 40);
    EXPECT_EQ(dump["objects"]["GameManager"]["level"], 1);
    EXPECT_EQ(dump["objects"]["GameManager"]["levelNum"], 9);
    EXPECT_EQ(dump["objects"]["Player"]["gameStarted"], true);
    EXPECT_TRUE(dump["objects"]["Nobody"].is_null());
    EXPECT_EQ(errors, std::vector<std::string>{"State dump: no fields are known for Nobody"});
}

// Store strings come from the command line and from old store files: bytes that are not UTF-8
// are written replaced, not dropped with the whole dump.
TEST_F(CommandLineTest, TheDumpKeepsAStoreTextThatIsNotUtf8) {
    // The literal is split because a hex escape takes in every hex digit that follows: "\xff3"
    // would be read as one escape too large for a char. The byte 0xff cannot occur in valid UTF-8.
    app::SeedStoreValue(engine,
                        "SpecialWorld=World\xff"
                        "3");
    app::SeedStoreValue(engine, "Coin=40");
    const testing_support::TempFolder folder;
    const std::string path = folder / "dump.json";
    ASSERT_TRUE(app::WriteStateDump(engine, {}, path));

    std::ifstream file(path);
    const nlohmann::json dump = nlohmann::json::parse(file);
    // The bad byte becomes U+FFFD, the replacement character, which is EF BF BD in UTF-8; the text
    // on both sides of it is kept.
    EXPECT_EQ(dump["store"]["SpecialWorld"],
              "World\xef\xbf\xbd"
              "3");
    EXPECT_EQ(dump["store"]["Coin"], 40);
}

// The scenarios that ship (the README's example, those the screenshots are taken from) read
// without a skipped line, and the README shows its example as it ships.
TEST_F(CommandLineTest, TheShippedScenariosReadCleanly) {
    const std::filesystem::path scenarios = std::filesystem::path(REPOSITORY_DIR) / "scenarios";
    int read = 0;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(scenarios)) {
        if (!entry.is_regular_file()) continue;
        const std::optional<app::Scenario> scenario = app::Scenario::Load(entry.path().string());
        ASSERT_TRUE(scenario) << entry.path();
        EXPECT_FALSE(scenario->steps().empty()) << entry.path();
        ++read;
    }
    // Without this, an empty scenarios folder would let the loop pass having checked nothing.
    EXPECT_GT(read, 0);
    // The streamed message is evaluated only when the check fails, so front() is not called on an
    // empty list.
    EXPECT_TRUE(errors.empty()) << errors.front();

    auto text = [](const std::filesystem::path& path) {
        std::ifstream file(path);
        return std::string{std::istreambuf_iterator<char>(file), {}};
    };
    EXPECT_NE(
        text(std::filesystem::path(REPOSITORY_DIR) / "README.md").find(text(scenarios / "tap.txt")),
        std::string::npos)
        << "README.md shows scenarios/tap.txt as it is";
}

// One saved state and the world it must lead to: seeds are KEY=VALUE texts applied in order before
// the first scene opens, and none of them stands for a fresh install.
struct FirstScene {
    const char* name;
    std::vector<std::string> seeds;
    const char* opened;
};

class FirstSceneTest : public testing_support::WorldSceneFixture,
                       public ::testing::WithParamInterface<FirstScene> {};

TEST_P(FirstSceneTest, WithoutASceneNameTheStartSceneOpensTheSavedWorld) {
    for (const std::string& seed : GetParam().seeds)
        app::SeedStoreValue(engine, seed);
    // An empty name selects the start scene, which then loads the world by itself; hence two
    // scenes are awaited in turn. The seeds have to be in the store before this call, since they
    // decide the second one.
    ASSERT_TRUE(app::OpenFirstScene(engine, ""));
    EXPECT_EQ(AwaitNextScene(), "Start");
    EXPECT_EQ(AwaitNextScene(), GetParam().opened) << "loaded by the start scene";
    EXPECT_TRUE(errors.empty());
    EXPECT_EQ(engine.store().GetInt("VisitS", 0), 0) << "an interrupted visit is given up";
}

// "World" 9 (or "VisitS" 1) means a visit to a special world was interrupted: the own world
// opens instead, the last one when "My World" lies beyond it.
INSTANTIATE_TEST_SUITE_P(
    SavedProgress, FirstSceneTest,
    ::testing::Values(
        FirstScene{"FreshInstall", {}, "World1V1"},
        FirstScene{"SavedWorld", {"World=5"}, "World5V1"},
        FirstScene{"InterruptedVisit", {"World=9", "My World=4"}, "World4V1"},
        FirstScene{"InterruptedVisitFlag", {"World=2", "VisitS=1", "My World=6"}, "World6V1"},
        FirstScene{"OwnWorldBeyondTheLast", {"World=9", "My World=12"}, "World8V1"}),
    testing_support::CaseName());

TEST_F(CommandLineTest, ASceneIsOpenedByNameAndAnUnknownNameIsRefused) {
    // A named scene opens directly: the first scene awaited is already BossWorld, with no start
    // scene before it.
    ASSERT_TRUE(app::OpenFirstScene(engine, "BossWorld"));
    EXPECT_EQ(AwaitNextScene(), "BossWorld");
    EXPECT_FALSE(app::OpenFirstScene(engine, "World9V1"));
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_TRUE(
        errors[0].starts_with("--scene World9V1: no such scene; the build's scenes are: "
                              "Start, World1V1,"))
        << errors[0];
}

}  // namespace
