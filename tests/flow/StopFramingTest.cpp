#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include <glm/geometric.hpp>

#include "app/AutoPlayBot.h"
#include "enemies/Boss.h"
#include "enemies/Enemy.h"
#include "flow/GameManager.h"
#include "hero/PathFollower.h"
#include "hero/Player.h"
#include "support/CaseName.h"
#include "support/PlayedWorld.h"

namespace {

using game::Player;

struct StopLevel {
    std::string name;
    std::string scene;
    int level;
    std::vector<std::string> remote;
};

// Every level with enemy stops, played by the bot: where the hero halts at a stop, the heads of
// that stop's enemies stand far enough to see whole bodies and near enough to read.
class StopFramingTest : public testing_support::PlayedWorldFixture,
                        public ::testing::WithParamInterface<StopLevel> {
  protected:
    // The levels that read well halt 7.7 to 14.6 m from the heads of their stop. Nearer, the
    // group spills out of the view and a brawler that runs in fills it; further, a body is a
    // few pixels on a phone at arm's length.
    static constexpr float kNearest = 7.0f;
    static constexpr float kFurthest = 16.0f;

    struct Framing {
        float nearest = 1e9f, furthest = 0.0f;
    };
    static Framing FramingAt(const Player& hero, const engine::GameObject& group) {
        Framing framing;
        // The camera comes to rest on the hero's point.
        const glm::vec3 eye = hero.transform().position();
        auto count = [&](const engine::GameObject* head) {
            if (!head) return;
            const float distance = glm::distance(eye, head->transform().position());
            framing.nearest = std::min(framing.nearest, distance);
            framing.furthest = std::max(framing.furthest, distance);
        };
        for (const game::Enemy* enemy : group.GetComponentsInChildren<game::Enemy>())
            if (!enemy->killed) count(enemy->head.Get());
        for (const game::Boss* boss : group.GetComponentsInChildren<game::Boss>())
            if (!boss->killed) count(boss->head.Get());
        return framing;
    }
};

TEST_P(StopFramingTest, EachStopsEnemiesStandAtAReadableDistance) {
    const StopLevel& played = GetParam();
    Open(played.scene, {"Level=" + std::to_string(played.level)}, played.remote, false);
    engine.AddSystem<app::AutoPlayBot>(engine, 1);
    int measured = -1;  // the last stop measured
    glm::vec3 last{0.0f};
    int stillFrames = 0;
    int walkingTo = 0;
    bool walked = true;
    int stops = 0;
    for (int frame = 0; frame < 240 * 60 && !engine.quitRequested(); ++frame) {
        engine.Step();
        const Player* hero = Player::Instance.Get();
        const game::GameManager* manager = game::GameManager::Instance.Get();
        if (!hero || !manager || !manager->start || hero->win || hero->die) continue;
        const int stop = hero->enemyNumber;
        stops = static_cast<int>(hero->enemies.size());
        const glm::vec3 at = hero->transform().position();
        const bool moving = glm::distance(at, last) > 1e-4f;
        last = at;
        stillFrames = moving ? 0 : stillFrames + 1;
        // The hero waits where it cleared a stop before it walks to the next one.
        if (stop != walkingTo) {
            walkingTo = stop;
            walked = stop == 0;
        }
        walked = walked || moving;
        // Halted: come to rest for a few frames after the walk, out of any swing.
        const bool halted = walked && stillFrames >= 5 && !hero->jump && !hero->isJumping;
        if (stop <= measured || !halted || stop >= static_cast<int>(hero->enemies.size())) continue;
        measured = stop;
        const engine::GameObject* group = hero->enemies[stop].Get();
        if (!group) continue;
        const Framing framing = FramingAt(*hero, *group);
        if (framing.furthest == 0.0f) continue;  // a stop of props only
        SCOPED_TRACE("stop " + std::to_string(stop + 1));
        EXPECT_GE(framing.nearest, kNearest) << "an enemy stands too close";
        EXPECT_LE(framing.furthest, kFurthest) << "an enemy stands too far";
    }
    EXPECT_EQ(measured + 1, stops) << "the bot halted at every stop";
}

std::vector<StopLevel> LevelsWithStops() {
    std::vector<StopLevel> levels;
    for (int world = 1; world <= 8; ++world) {
        const std::string scene = "World" + std::to_string(world) + "V1";
        for (int level : {1, 2, 3, 4}) {
            if (level == 2 && world != 1) continue;  // the first-time level is world 1's alone
            levels.push_back({"World" + std::to_string(world) + "Level" + std::to_string(level),
                              scene,
                              level,
                              {"FTUE=1"}});
        }
    }
    // World 1's first level as players play it without the first-time levels.
    levels.push_back({"World1Level1WithoutFirstTime", "World1V1", 1, {"FTUE=0"}});
    return levels;
}

INSTANTIATE_TEST_SUITE_P(Levels, StopFramingTest, ::testing::ValuesIn(LevelsWithStops()),
                         testing_support::CaseName{});

}  // namespace
