// The cost of opening a world scene (the level choice and the first frame's set-up) and of one
// headless frame of a started level while the hero decides on taps and holds.
#include <benchmark/benchmark.h>

#include "platform/log/Log.h"
#include "support/WorldScenes.h"

namespace {

using testing_support::WorldSceneLoader;

void BM_OpenWorldScene(benchmark::State& state) {
    testing_support::ResetGameStatics();
    engine::Log::SetEnabled(false);  // the lines each opening logs are not what is measured
    engine::Engine engine;
    WorldSceneLoader& loader = engine.AddSystem<WorldSceneLoader>(engine);
    int world = 1;
    for (auto _ : state) {
        loader.Replace(world);
        engine.Step();
        world = world % 8 + 1;
    }
}
BENCHMARK(BM_OpenWorldScene)->Unit(benchmark::kMicrosecond);

void BM_LevelFrameWithInput(benchmark::State& state) {
    testing_support::ResetGameStatics();
    engine::Log::SetEnabled(false);  // the lines each opening logs are not what is measured
    engine::Engine engine;
    engine.AddSystem<WorldSceneLoader>(engine).Replace(3);
    engine.Run(2);
    game::GameManager::Instance->start = true;
    long frame = 0;
    for (auto _ : state) {
        // A tap every 12 frames, a 40-frame hold every 120.
        if (frame % 120 == 0 || (frame % 12 == 0 && frame % 120 > 40))
            engine.pointer().Press({270, 480});
        if (frame % 120 == 40 || (frame % 12 == 2 && frame % 120 > 40))
            engine.pointer().Release({270, 480});
        engine.Step();
        ++frame;
    }
}
BENCHMARK(BM_LevelFrameWithInput)->Unit(benchmark::kMicrosecond);

}  // namespace
