#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "app/AutoPlayBot.h"
#include "flow/GameManager.h"
#include "hero/Player.h"
#include "support/CaseName.h"
#include "support/PlayedWorld.h"

namespace {

struct BotRun {
    int status = 0;
    std::string printed;
    nlohmann::json dump;  // the end state, with the level controller's fields
};

std::string ReadAll(const std::filesystem::path& path) {
    std::ifstream file(path);
    std::stringstream text;
    text << file.rdbuf();
    return text.str();
}

// The game binary on a fresh data folder of the test's own, as CI runs it, with the bot playing
// through the pointer; `dump` asks for the end state.
BotRun RunBot(const std::string& name, const std::string& arguments, bool dump = false) {
    // The process id keeps apart the same test run at once from other build trees.
    const std::filesystem::path directory =
        std::filesystem::path(testing::TempDir()) /
        ("webhero-bot-" + std::to_string(getpid()) + "-" + name);
    std::filesystem::remove_all(directory);
    std::filesystem::create_directories(directory);
    const std::filesystem::path output = directory / "output.txt";
    const std::filesystem::path script = directory / "dump.txt";
    const std::filesystem::path state = directory / "dump.json";
    std::string dumping;
    if (dump) {
        std::ofstream(script) << "dump GameManager\n";
        dumping = " --script " + script.string() + " --dump " + state.string();
    }
    const std::string command = std::string(WEBHERO_BINARY) + " --headless --bot " + arguments +
                                " --content " + CONTENT_DIR + " --data-dir " +
                                (directory / "data").string() + dumping + " > " + output.string() +
                                " 2>&1";
    BotRun run;
    run.status = std::system(command.c_str());
    run.printed = ReadAll(output);
    if (dump) run.dump = nlohmann::json::parse(ReadAll(state), nullptr, false);
    std::filesystem::remove_all(directory);
    return run;
}

// From the start scene, world 1's five levels in a row (its boss fight, then its bonus level),
// and on into world 2.
TEST(AutoPlayBotTest, TheBotWinsWorldOnesLevelsInARow) {
    const BotRun run = RunBot("world-1", "--levels 6");
    EXPECT_EQ(run.status, 0) << run.printed;
    for (const char* level :
         {"1 level 1", "1 level 2", "1 level 3", "1 level 4", "1 level 5", "2 level 1"}) {
        // The first entry gives "bot: world 1 level 1 won"; the six entries match --levels 6.
        const std::string line = std::string("bot: world ") + level + " won";
        EXPECT_NE(run.printed.find(line), std::string::npos) << line << "\n" << run.printed;
    }
}

// Without the first-time levels, world 1 opens on its ordinary first level instead.
TEST(AutoPlayBotTest, TheBotWinsWorldOnesOrdinaryFirstLevel) {
    const BotRun run = RunBot("world-1-ordinary", "--scene World1V1 --set Level=1 --remote FTUE=0");
    EXPECT_EQ(run.status, 0) << run.printed;
    EXPECT_NE(run.printed.find("bot: world 1 level 1 won"), std::string::npos) << run.printed;
}

// A second start's rating prompt opens beneath the clip guide of world 1's second level, out of
// a tap's reach: the bot closes the clip's panel first, then the prompt, and plays on.
TEST(AutoPlayBotTest, TheBotClosesTheClipGuideOverASecondStartsRatingPrompt) {
    const BotRun run = RunBot("rating-prompt", "--levels 2 --set SessionNumber=1");
    EXPECT_EQ(run.status, 0) << run.printed;
    EXPECT_NE(run.printed.find("bot: world 1 level 2 won"), std::string::npos) << run.printed;
}

// Holding three keys after a win, the bot turns the doubled coins down, opens a box of the chest
// per key, closes it and plays on: the keys are spent and each box paid its coins.
TEST(AutoPlayBotTest, TheBotOpensTheChestWithItsKeysBeforeTheNextLevel) {
    const BotRun run =
        RunBot("chest", "--levels 2 --scene World1V1 --set Level=3 --set Key=3", true);
    EXPECT_EQ(run.status, 0) << run.printed;
    EXPECT_NE(run.printed.find("bot: world 1 level 4 won"), std::string::npos) << run.printed;
    ASSERT_TRUE(run.dump.is_object()) << run.printed;
    EXPECT_EQ(run.dump["store"].value("Key", -1), 0);
    // The level's 50 and three boxes of 50.
    EXPECT_GE(run.dump["store"].value("Coin", 0), 200);
}

// The run ended well, with `level` ("world 4 level 4") among the levels won.
void ExpectWon(const BotRun& run, const std::string& level) {
    EXPECT_EQ(run.status, 0) << run.printed;
    const std::string line = "bot: " + level + " won";
    EXPECT_NE(run.printed.find(line), std::string::npos) << line << "\n" << run.printed;
}

struct BossFight {
    // Becomes part of the run's folder name, so no two fights may share one.
    std::string name;
    int world;
};

class BossFightBotTest : public ::testing::TestWithParam<BossFight> {};

TEST_P(BossFightBotTest, TheBotBeatsTheWorldsBoss) {
    const BossFight& fight = GetParam();
    const std::string world = std::to_string(fight.world);
    const BotRun run =
        RunBot(fight.name, "--scene World" + world + "V1 --set Level=4 --set World=" + world +
                               " --frames 20000");
    ExpectWon(run, "world " + world + " level 4");
}

// World 1 is not listed because its boss fight is already part of the run through its five levels.
INSTANTIATE_TEST_SUITE_P(Worlds, BossFightBotTest,
                         ::testing::Values(BossFight{"BruteWithItsGang", 2}, BossFight{"Glider", 3},
                                           BossFight{"Gunner", 4}, BossFight{"ShieldedFlyer", 5},
                                           BossFight{"Illusionist", 6}, BossFight{"SideJumper", 7},
                                           BossFight{"Walker", 8}),
                         testing_support::CaseName{});

// Each world's boss as the first level of a run, from the title and its loading bar the way a
// player's saved progress opens it: no earlier level has moved the camera, the random source or
// the boss's timing.
class FreshBossFightBotTest : public ::testing::TestWithParam<BossFight> {};

TEST_P(FreshBossFightBotTest, TheBotBeatsTheWorldsBossAsTheRunsFirstLevel) {
    const std::string world = std::to_string(GetParam().world);
    const BotRun run =
        RunBot(GetParam().name + "-fresh",
               "--set World=" + world + " --set \"My World=" + world + "\" --set Level=4");
    ExpectWon(run, "world " + world + " level 4");
}

INSTANTIATE_TEST_SUITE_P(Worlds, FreshBossFightBotTest,
                         ::testing::Values(BossFight{"World1", 1}, BossFight{"World2", 2},
                                           BossFight{"World3", 3}, BossFight{"World4", 4},
                                           BossFight{"World5", 5}, BossFight{"World6", 6},
                                           BossFight{"World7", 7}, BossFight{"World8", 8}),
                         testing_support::CaseName{});

// Reached the way the campaign reaches it, through the title screen from the world's third
// level, the mesa, won at the first try: its second jump swings both anchors, and the camera
// faces the cannon's stop on landing. World 5's flyer then hovers where its shots come down
// behind the pause button.
TEST(AutoPlayBotTest, TheBotBeatsWorldFivesBossAfterItsThirdLevel) {
    const BotRun run =
        RunBot("world-5-campaign", "--set World=5 --set \"My World=5\" --set Level=3 --levels 2");
    ExpectWon(run, "world 5 level 3");
    ExpectWon(run, "world 5 level 4");
}

// After world 1's boss the bot watches the advert of the special-world offer, plays that world
// of boss fights through its bonus level, and comes back to world 2, the next of its own.
TEST(AutoPlayBotTest, TheBotTakesTheBossOfferPlaysTheSpecialWorldAndComesBack) {
    const BotRun run = RunBot("boss-offer", "--set Level=4 --bot-boss-offer --levels 6");
    for (const char* level :
         {"world 1 level 4", "world 9 level 1", "world 9 level 5", "world 2 level 1"})
        ExpectWon(run, level);
}

// A level lost while retries are left is played again from the game over panel's restart button;
// past them, the run ends at the loss. The hero is struck down by the test as the bot plays.
struct RetryCase {
    const char* name;
    int retries;
    std::vector<bool> results;  // won, level by level
};

class AutoPlayBotRetryTest : public testing_support::PlayedWorldFixture,
                             public ::testing::WithParamInterface<RetryCase> {};

TEST_P(AutoPlayBotRetryTest, ALostLevelIsPlayedAgainWhileRetriesAreLeft) {
    Open("World1V1", {"Level=3"}, {}, false);
    const app::AutoPlayBot& bot = engine.AddSystem<app::AutoPlayBot>(engine, 1, GetParam().retries);
    StepSeconds(2.0f);  // the bot has tapped the play button and fights
    ASSERT_TRUE(game::GameManager::Instance->start);
    game::Player::Instance->KillMe();
    for (int frame = 0; frame < 200 * 60 && !engine.quitRequested(); ++frame)
        engine.Step();
    ASSERT_TRUE(engine.quitRequested());
    std::vector<bool> won;
    for (const app::AutoPlayBot::Result& result : bot.results()) {
        EXPECT_EQ(result.level, 3);
        won.push_back(result.won);
    }
    EXPECT_EQ(won, GetParam().results);
    EXPECT_EQ(bot.wonAll(), GetParam().results.back());
}

INSTANTIATE_TEST_SUITE_P(Retries, AutoPlayBotRetryTest,
                         ::testing::Values(RetryCase{"NoneLeft", 0, {false}},
                                           RetryCase{"OneLeft", 1, {false, true}}),
                         testing_support::CaseName{});

struct PlayedLevel {
    std::string name;
    std::string arguments;
    int level;
    int coins;  // at least
};

class LevelBotTest : public ::testing::TestWithParam<PlayedLevel> {};

// The bonus levels either way the switch stands, played as a person does (the civilians caught,
// the kettlebell tied to the glass box, the keys and chest taken), and a level with a hostage
// won without losing it.
TEST_P(LevelBotTest, TheBotWinsWithoutLosingAnyone) {
    const PlayedLevel& played = GetParam();
    const BotRun run = RunBot(played.name, "--scene World1V1 " + played.arguments, true);
    EXPECT_EQ(run.status, 0) << run.printed;
    const std::string line = "bot: world 1 level " + std::to_string(played.level) + " won";
    EXPECT_NE(run.printed.find(line), std::string::npos) << line << "\n" << run.printed;
    ASSERT_TRUE(run.dump.is_object()) << run.printed;
    EXPECT_EQ(run.dump["objects"]["GameManager"]["lose"], false);
    EXPECT_GE(run.dump["store"].value("Coin", 0), played.coins);
}

INSTANTIATE_TEST_SUITE_P(
    WorldOne, LevelBotTest,
    ::testing::Values(
        // Six civilians of 200 and the chest's 1000.
        PlayedLevel{"BurningBuilding", "--set Level=5 --remote BonusLevels=1", 5, 2200},
        // Five drifting civilians.
        PlayedLevel{"FallingLevel", "--set Level=5 --remote BonusLevels=0", 5, 1000},
        PlayedLevel{"HostageBesideTheShooter", "--set Level=3", 3, 0},
        PlayedLevel{"HostageAtTheFirstStop", "--set Level=2 --remote FTUE=1", 2, 0}),
    testing_support::CaseName{});

}  // namespace
