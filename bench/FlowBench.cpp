// The cost of opening a world scene of the game's content (reading and building the file, the
// level choice and the first frame's set-up) and of one headless frame of a started level while
// the hero decides on taps and holds.
#include <benchmark/benchmark.h>

#include <memory>
#include <string>

#include "app/GameStart.h"
#include "enemies/EnemyLayers.h"
#include "flow/GameManager.h"
#include "platform/core/Engine.h"
#include "platform/log/Log.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/scene/SceneManager.h"
#include "platform/tween/TweenSystem.h"

#include "LoadFrames.h"

namespace {

engine::SceneManager& AddScenes(engine::Engine& engine) {
    app::RegisterGameComponents(CONTENT_DIR);
    engine::Log::SetEnabled(false);  // the lines each opening logs are not what is measured
    return engine.AddSystem<engine::SceneManager>(engine, CONTENT_DIR);
}

void BM_OpenWorldScene(benchmark::State& state) {
    engine::Engine engine;
    engine::SceneManager& scenes = AddScenes(engine);
    int world = 1;
    for (auto _ : state) {
        scenes.LoadScene("World" + std::to_string(world) + "V1");
        engine.Step();  // the scene is built at the end of this frame
        engine.Step();  // its first frame
        world = world % 8 + 1;
    }
}
BENCHMARK(BM_OpenWorldScene)->Unit(benchmark::kMicrosecond);

// World 1 loaded over frames beside a running scene, as the start scene loads it, on the wall
// clock of a played game (with physics and tweens, which its objects join as they are created).
// Reported time: the longest frame until it is live; first_frame_ms: the world's first frame
// after. The assets it names (sounds synthesised, meshes, materials) are loaded by the first
// load of a run and kept: the loads measured here find them loaded.
void BM_LoadWorldSceneAsyncLongestFrame(benchmark::State& state) {
    [[maybe_unused]] static const bool registered =
        (app::RegisterGameComponents(CONTENT_DIR), true);
    engine::Log::SetEnabled(false);
    auto loadFrames = [] {
        engine::EngineConfig config;
        config.clock = std::make_unique<engine::RealClock>();
        engine::Engine engine(std::move(config));
        engine.AddSystem<engine::TweenSystem>(engine);
        game::IgnoreLiveEnemyPartCollisions(engine.AddSystem<engine::PhysicsWorld>());
        auto& scenes = engine.AddSystem<engine::SceneManager>(engine, CONTENT_DIR);
        return bench::TimeLoadFrames(
            engine, *scenes.LoadSceneAsync("World1V1", engine::LoadSceneMode::Additive));
    };
    loadFrames();
    double firstFrames = 0.0;
    for (auto _ : state)
        bench::Report(state, loadFrames(), firstFrames);
}
BENCHMARK(BM_LoadWorldSceneAsyncLongestFrame)->UseManualTime()->Unit(benchmark::kMillisecond);

void BM_LevelFrameWithInput(benchmark::State& state) {
    engine::Engine engine;
    AddScenes(engine).LoadScene("World3V1");
    engine.Run(3);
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
