// A whole headless frame of each world's boss fight as the autoplay bot plays it: the boss's
// design, its weapons, the hero's webs and the physics, through the game's own start-up.
#include <benchmark/benchmark.h>

#include <string>

#include "GameBench.h"

namespace {

void BM_BotPlayedBossFightFrame(benchmark::State& state) {
    const std::string world = std::to_string(state.range(0));
    bench::BotPlayedGame game("boss-bench-" + world, "World" + world + "V1",
                              {"Level=4", "World=" + world}, 1);
    game.engine().Run(3);
    for (auto _ : state)
        game.Step();
    const auto& results = game.results();
    state.counters["won"] = !results.empty() && results.front().won ? 1.0 : 0.0;
}
// A fight lasts 900 to 1,400 frames from the play button.
BENCHMARK(BM_BotPlayedBossFightFrame)
    ->DenseRange(1, 8)
    ->Unit(benchmark::kMicrosecond)
    ->Iterations(1500);

}  // namespace
