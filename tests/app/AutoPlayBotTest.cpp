#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

namespace {

// The game binary on a fresh data folder, as CI runs it: the bot starts from the start scene
// and plays world 1's four levels in a row through the pointer.
TEST(AutoPlayBotTest, TheBotWinsWorldOnesLevelsInARow) {
    const std::filesystem::path directory =
        std::filesystem::path(testing::TempDir()) / "webhero-bot-test";
    std::filesystem::remove_all(directory);
    std::filesystem::create_directories(directory);
    const std::filesystem::path output = directory / "output.txt";
    const std::string command = std::string(WEBHERO_BINARY) + " --headless --bot --levels 4" +
                                " --content " + CONTENT_DIR + " --data-dir " +
                                (directory / "data").string() + " > " + output.string() + " 2>&1";
    const int status = std::system(command.c_str());

    std::ifstream file(output);
    std::stringstream printed;
    printed << file.rdbuf();
    EXPECT_EQ(status, 0) << printed.str();
    for (int level = 1; level <= 4; ++level) {
        const std::string line = "bot: world 1 level " + std::to_string(level) + " won";
        EXPECT_NE(printed.str().find(line), std::string::npos) << line << "\n" << printed.str();
    }
    std::filesystem::remove_all(directory);
}

}  // namespace
