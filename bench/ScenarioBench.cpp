// The scenario player's cost per frame with a long scenario: 600 frames of a 300,000-event
// scenario (one event a frame, on frames and on game times), on an engine with nothing else.
#include <benchmark/benchmark.h>

#include <sstream>

#include "app/Scenario.h"
#include "platform/core/Engine.h"

namespace {

constexpr int kEvents = 300'000;

std::string LongScenario() {
    std::ostringstream text;
    for (int i = 1; i <= kEvents / 2; ++i) {
        text << i << " move 10 20\n";
        text << (i - 1) / 60.0 << "s move 30 40\n";
    }
    return text.str();
}

void BM_ScenarioPlays600FramesOf300000Events(benchmark::State& state) {
    const std::string text = LongScenario();
    for (auto _ : state) {
        state.PauseTiming();
        engine::Engine engine;
        std::istringstream input(text);
        app::Scenario& scenario =
            engine.AddSystem<app::Scenario>(app::Scenario::Parse(input, "bench"));
        scenario.Attach(engine);
        state.ResumeTiming();
        engine.Run(600);
    }
}
BENCHMARK(BM_ScenarioPlays600FramesOf300000Events)->Unit(benchmark::kMillisecond);

}  // namespace
