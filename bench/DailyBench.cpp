// The cost of one daily challenge report, as a fight's frame brings many: a report that advances
// a challenge (the saved set written again) and one that no challenge counts (nothing written);
// then the same advancing report with the end of frame's commit to a store file.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <memory>
#include <string>

#include "daily/DailyChallengesHandler.h"
#include "daily/DailyComponents.h"
#include "platform/core/Engine.h"
#include "platform/log/Log.h"
#include "platform/store/KeyValueStore.h"

namespace {

using game::DailyChallengeType;

// A handler on today's set of three, whose kill count can never be reached.
struct DailySet {
    engine::Engine engine;
    game::DailyChallengesHandler* handler = nullptr;

    explicit DailySet(std::string storePath = {})
        : engine([&] {
              engine::EngineConfig config;
              config.storePath = std::move(storePath);
              return config;
          }()) {
        engine::Log::SetEnabled(false);
        game::RegisterDailyComponents();
        engine::GameObject& object = engine.activeScene().CreateObject("Daily Challenges");
        object.SetActive(false);
        handler = &object.AddComponent<game::DailyChallengesHandler>();
        handler->challengesDefinitionList = {{DailyChallengeType::KillEnemies, 1 << 30, 100, 0, 0},
                                             {DailyChallengeType::Level, 3, 100, 0, 0},
                                             {DailyChallengeType::Key, 3, 100, 0, 0}};
        object.SetActive(true);
    }
};

void BM_DailyReportThatAdvances(benchmark::State& state) {
    DailySet set;
    for (auto _ : state)
        set.handler->UpdateChallengeAndCheckForCompletion(DailyChallengeType::KillEnemies, 1);
}
BENCHMARK(BM_DailyReportThatAdvances)->Unit(benchmark::kMicrosecond);

void BM_DailyReportNoChallengeCounts(benchmark::State& state) {
    DailySet set;
    for (auto _ : state)
        set.handler->UpdateChallengeAndCheckForCompletion(DailyChallengeType::BossKill, 1);
}
BENCHMARK(BM_DailyReportNoChallengeCounts)->Unit(benchmark::kMicrosecond);

void BM_DailyReportCommittedToTheStoreFile(benchmark::State& state) {
    const auto folder = std::filesystem::temp_directory_path() / "webhero-daily-bench";
    std::filesystem::create_directories(folder);
    {
        DailySet set((folder / "store.db").string());
        for (auto _ : state) {
            set.handler->UpdateChallengeAndCheckForCompletion(DailyChallengeType::KillEnemies, 1);
            set.engine.store().Commit();
        }
    }
    std::filesystem::remove_all(folder);
}
BENCHMARK(BM_DailyReportCommittedToTheStoreFile)->Unit(benchmark::kMicrosecond);

}  // namespace
