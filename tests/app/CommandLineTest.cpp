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
    EXPECT_EQ(seen[1].frame, 7);
    EXPECT_TRUE(seen[1].released && !seen[1].held);
    EXPECT_EQ(seen[1].position, glm::vec2(50, 60));
}

TEST_F(CommandLineTest, UnreadableScenarioLinesAreReportedAndSkipped) {
    const app::Scenario& scenario = Play(
        "12 press 1 2\n"
        "12 jump 1 2\n"
        "-1 press 1 2\n"
        "2x release 1 2\n"
        "4 move 1\n"
        "5 move 1 2 3\n"
        "dump\n"
        "dump Player\n");
    EXPECT_EQ(scenario.steps().size(), 1u);
    EXPECT_EQ(scenario.dumpedObjects(), std::vector<std::string>{"Player"});
    ASSERT_EQ(errors.size(), 6u);
    EXPECT_EQ(errors[0], "Scenario test:2: cannot read \"12 jump 1 2\"; the line is skipped");
}

TEST_F(CommandLineTest, SeededStoreValuesTakeTheirType) {
    struct Case {
        const char* assignment;
        engine::KeyValueStore::Value expected;
    };
    for (const Case& c :
         {Case{"Level=3", 3}, Case{"FX=0.5", 0.5f}, Case{"SpecialWorld=Boss", std::string("Boss")},
          Case{"Name=3 apples", std::string("3 apples")}, Case{"Empty=", std::string()}}) {
        ASSERT_TRUE(app::SeedStoreValue(engine, c.assignment)) << c.assignment;
        const std::string key =
            std::string(c.assignment).substr(0, std::string(c.assignment).find('='));
        EXPECT_EQ(engine.store().values().at(key), c.expected) << c.assignment;
    }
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
    app::SeedStoreValue(engine,
                        "SpecialWorld=World\xff"
                        "3");
    app::SeedStoreValue(engine, "Coin=40");
    const testing_support::TempFolder folder;
    const std::string path = folder / "dump.json";
    ASSERT_TRUE(app::WriteStateDump(engine, {}, path));

    std::ifstream file(path);
    const nlohmann::json dump = nlohmann::json::parse(file);
    EXPECT_EQ(dump["store"]["SpecialWorld"],
              "World\xef\xbf\xbd"
              "3");
    EXPECT_EQ(dump["store"]["Coin"], 40);
}

struct FirstScene {
    const char* name;
    std::vector<std::string> seeds;
    const char* opened;
};

class FirstSceneTest : public testing_support::WorldSceneFixture,
                       public ::testing::WithParamInterface<FirstScene> {};

TEST_P(FirstSceneTest, WithoutASceneNameTheSavedWorldOpens) {
    for (const std::string& seed : GetParam().seeds)
        app::SeedStoreValue(engine, seed);
    ASSERT_TRUE(app::OpenFirstScene(engine, ""));
    EXPECT_EQ(AwaitNextScene(), GetParam().opened);
    EXPECT_TRUE(errors.empty());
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
    ASSERT_TRUE(app::OpenFirstScene(engine, "BossWorld"));
    EXPECT_EQ(AwaitNextScene(), "BossWorld");
    EXPECT_FALSE(app::OpenFirstScene(engine, "World9V1"));
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_TRUE(
        errors[0].starts_with("--scene World9V1: no such scene; the build's scenes are: "
                              "Start, World1V1,"))
        << errors[0];
}

// The game binary on the game's own content, as scripts and players run it.
TEST(WebheroBinaryTest, OpensTheNamedWorldSceneAndDumpsItsProgress) {
    const testing_support::TempFolder folder;
    const std::filesystem::path& directory = folder.path();
    const std::filesystem::path dump = directory / "out.json";
    auto run = [&](const std::string& arguments) {
        const std::string command = std::string(WEBHERO_BINARY) + " --headless --content " +
                                    CONTENT_DIR + " --data-dir " + (directory / "data").string() +
                                    " --frames 10 " + arguments + " > " +
                                    (directory / "output.txt").string() + " 2>&1";
        return std::system(command.c_str());
    };

    ASSERT_EQ(run("--scene World3V1 --dump " + dump.string()), 0);
    const nlohmann::json state = nlohmann::json::parse(std::ifstream(dump));
    EXPECT_EQ(state["store"]["World"], 3);
    EXPECT_EQ(state["store"]["My World"], 3);

    auto printed = [&] {
        std::ifstream output(directory / "output.txt");
        return std::string{std::istreambuf_iterator<char>(output), {}};
    };
    EXPECT_NE(run("--scene Nowhere"), 0);
    EXPECT_NE(printed().find("--scene Nowhere: no such scene"), std::string::npos) << printed();
    // Nothing is drawn headless, so an asked-for picture is a failure, not a silent success.
    EXPECT_NE(run("--screenshot " + (directory / "shot.png").string()), 0);
    EXPECT_NE(printed().find("--screenshot needs a window"), std::string::npos) << printed();
}

}  // namespace
