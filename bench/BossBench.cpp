// A whole headless frame of each world's boss fight as the autoplay bot plays it: the boss's
// design, its weapons, the hero's webs and the physics, through the game's own start-up.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <string>

#include "app/AutoPlayBot.h"
#include "app/GameRun.h"
#include "app/GameStart.h"
#include "platform/core/Engine.h"
#include "platform/log/Log.h"

namespace {

void BM_BotPlayedBossFightFrame(benchmark::State& state) {
    const std::string world = std::to_string(state.range(0));
    engine::Log::SetEnabled(false);
    const std::filesystem::path data =
        std::filesystem::temp_directory_path() / ("webhero-boss-bench-" + world);
    std::filesystem::remove_all(data);
    engine::EngineConfig config;
    config.storePath = (data / "store.db").string();
    engine::Engine engine(std::move(config));
    app::GameRun run;
    run.headless = true;
    run.contentDir = CONTENT_DIR;
    run.dataDir = data.string();
    run.scene = "World" + world + "V1";
    run.storeSeeds = {"Level=4", "World=" + world};
    app::StartGame(engine, run);
    engine.AddSystem<app::AutoPlayBot>(engine, 1);
    engine.Run(3);
    for (auto _ : state) {
        if (!engine.quitRequested()) engine.Step();
    }
    const auto& results = engine.GetSystem<app::AutoPlayBot>()->results();
    state.counters["won"] = !results.empty() && results.front().won ? 1.0 : 0.0;
    std::filesystem::remove_all(data);
}
// A fight lasts 900 to 1,400 frames from the play button.
BENCHMARK(BM_BotPlayedBossFightFrame)
    ->DenseRange(1, 8)
    ->Unit(benchmark::kMicrosecond)
    ->Iterations(1500);

}  // namespace
