#include <gtest/gtest.h>

#include "flow/GameManager.h"
#include "platform/store/KeyValueStore.h"
#include "support/WorldScenes.h"

namespace {

struct StartCase {
    const char* name;
    int level;
    float delay;  // seconds from the play button to the level running
};

class LevelStartTest : public testing_support::WorldSceneFixture,
                       public ::testing::WithParamInterface<StartCase> {};

// The boss level holds the fight back for its 3 s versus intro; every other level runs at once.
TEST_P(LevelStartTest, ThePlayButtonStartsTheLevelAfterItsIntro) {
    engine.store().SetInt("Level", GetParam().level);
    game::GameManager& manager = Open(3);
    ASSERT_EQ(manager.level, GetParam().level);
    EXPECT_FALSE(manager.start);
    manager.GameStarted();
    const int introFrames = static_cast<int>(GetParam().delay * 60.0f + 0.5f);
    for (int frame = 0; frame < introFrames - 1; ++frame) {
        EXPECT_FALSE(manager.start) << "frame " << frame;
        engine.Step();
    }
    engine.Step();
    engine.Step();
    EXPECT_TRUE(manager.start);
}

INSTANTIATE_TEST_SUITE_P(Levels, LevelStartTest,
                         ::testing::Values(StartCase{"FirstLevel", 1, 0.0f},
                                           StartCase{"ThirdLevel", 3, 0.0f},
                                           StartCase{"BossLevel", 4, 3.0f}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
