#pragma once

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <string>
#include <vector>

#include "app/GameRun.h"
#include "enemies/EnemiesParent.h"
#include "hero/Player.h"
#include "platform/render/Camera.h"
#include "support/EngineFixture.h"
#include "support/WorldScenes.h"

namespace testing_support {

// A world of the game's content through the real start-up, headless, on a data folder of its
// own: the player taps the play button and plays through the pointer.
class PlayedWorldFixture : public EngineFixture {
  protected:
    static constexpr glm::vec2 kPlayButton{270, 200};

    PlayedWorldFixture() {
        std::string test = testing::UnitTest::GetInstance()->current_test_info()->name();
        for (char& c : test)
            if (c == '/') c = '_';
        // The process id keeps apart the same test run at once from other build trees.
        dataDir_ = std::filesystem::path(testing::TempDir()) /
                   ("played-world-" + std::to_string(getpid()) + "-" + test);
        std::filesystem::remove_all(dataDir_);
    }
    ~PlayedWorldFixture() override { std::filesystem::remove_all(dataDir_); }

    // Opens `scene` with the given store and remote seeds ("Level=3", "FTUE=1") and runs its
    // set-up; `play` then taps the play button.
    game::Player& Open(const std::string& scene, std::vector<std::string> storeSeeds = {},
                       std::vector<std::string> remoteSeeds = {}, bool play = true) {
        StartUp(scene, std::move(storeSeeds), std::move(remoteSeeds));
        if (play) {
            Tap(kPlayButton);
            StepSeconds(0.2f);  // past the hero's 0.1 s gate
        }
        return *game::Player::Instance;
    }
    // The game started on `scene` and run for a few frames; without a scene, as a player's
    // starts: the start scene, which loads the saved world beside it.
    void StartUp(const std::string& scene, std::vector<std::string> storeSeeds = {},
                 std::vector<std::string> remoteSeeds = {}) {
        app::GameRun run;
        run.headless = true;
        run.contentDir = CONTENT_DIR;
        run.dataDir = dataDir_.string();
        run.scene = scene;
        run.storeSeeds = std::move(storeSeeds);
        run.remoteSeeds = std::move(remoteSeeds);
        EXPECT_TRUE(app::StartGame(engine, run));
        engine.Run(3);
    }
    void StepSeconds(float seconds) {
        for (int frame = 0; frame < static_cast<int>(seconds * 60.0f + 0.5f); ++frame)
            engine.Step();
    }
    void Tap(glm::vec2 at) {
        engine.pointer().Press(at);
        engine.Step();
        engine.pointer().Release(at);
        engine.Step();
    }
    // The kill order to the current stop's group; answers once the hero has been sent on (false
    // when it was not within `seconds`).
    bool ClearGroup(float seconds = 6.0f) {
        game::Player& player = *game::Player::Instance;
        const int stop = player.enemyNumber;
        player.enemies.at(stop)->GetComponent<game::EnemiesParent>()->kill = true;
        for (int frame = 0; frame < seconds * 60 && player.enemyNumber == stop; ++frame)
            engine.Step();
        return player.enemyNumber != stop;
    }
    void TapAt(const glm::vec3& world) {
        const glm::vec3 screen = engine::Camera::Main(engine)->WorldToScreenPoint(world);
        Tap({screen.x, screen.y});
    }

  private:
    std::filesystem::path dataDir_;
};

}  // namespace testing_support
