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
#include "platform/scene/AssetRegistry.h"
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

// A played game's engine: the wall clock, physics and tweens (which a world's objects join as
// they are created) and the game's scenes. The game's types are registered once: registering
// again would forget the assets loaded.
struct PlayedEngine {
    engine::Engine engine{Config()};
    engine::SceneManager* scenes = nullptr;

    PlayedEngine() {
        engine.AddSystem<engine::TweenSystem>(engine);
        game::IgnoreLiveEnemyPartCollisions(engine.AddSystem<engine::PhysicsWorld>());
        scenes = &engine.AddSystem<engine::SceneManager>(engine, CONTENT_DIR);
    }

    static engine::EngineConfig Config() {
        [[maybe_unused]] static const bool registered =
            (app::RegisterGameComponents(CONTENT_DIR), true);
        engine::Log::SetEnabled(false);
        engine::EngineConfig config;
        config.clock = std::make_unique<engine::RealClock>();
        return config;
    }
};

// World 1 loaded over frames beside a running scene, as the start scene loads it. Reported time:
// the longest frame until it is live; activation_frames: how many frames its activation took;
// first_frame_ms: the world's first frame after. Warm: the assets it names (meshes, materials,
// sounds) were loaded by a load before and kept, as for every load of a run but its first; cold:
// each is the first load of a run, which loads them.
void MeasureWorldLoad(benchmark::State& state, bool coldAssets) {
    if (!coldAssets) {
        PlayedEngine played;
        played.scenes->LoadScene("World1V1");
        played.engine.Step();
    }
    for (auto _ : state) {
        if (coldAssets) engine::AssetRegistry::Global().ClearCache();
        PlayedEngine played;
        bench::Report(state, bench::TimeLoadFrames(
                                 played.engine, *played.scenes->LoadSceneAsync(
                                                    "World1V1", engine::LoadSceneMode::Additive)));
    }
}

void BM_LoadWorldSceneAsyncLongestFrame(benchmark::State& state) {
    MeasureWorldLoad(state, false);
}
BENCHMARK(BM_LoadWorldSceneAsyncLongestFrame)->UseManualTime()->Unit(benchmark::kMillisecond);

void BM_LoadWorldSceneAsyncColdAssetsLongestFrame(benchmark::State& state) {
    MeasureWorldLoad(state, true);
}
BENCHMARK(BM_LoadWorldSceneAsyncColdAssetsLongestFrame)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);

// World 2 loaded over frames in place of a running world 1, as a single load does: world 1's
// objects go and world 2's come, each over frames. Reported as above; world 1 had loaded the
// assets both name.
void BM_LoadWorldAfterWorldAsyncLongestFrame(benchmark::State& state) {
    for (auto _ : state) {
        PlayedEngine played;
        played.scenes->LoadScene("World1V1");
        played.engine.Run(3);
        // World 1's controller paces the frames; the wait for a frame's turn is not work.
        played.engine.time().SetTargetFrameRate(-1);
        bench::Report(state, bench::TimeLoadFrames(played.engine,
                                                   *played.scenes->LoadSceneAsync("World2V1")));
    }
}
BENCHMARK(BM_LoadWorldAfterWorldAsyncLongestFrame)->UseManualTime()->Unit(benchmark::kMillisecond);

// Each special world of boss fights, as the offer after a boss loads it in place of world 1:
// over frames (the longest frame, the budget being 4 ms), and at once (the whole opening).
void BM_SpecialWorldAsyncLongestFrame(benchmark::State& state, const char* scene) {
    for (auto _ : state) {
        PlayedEngine played;
        played.scenes->LoadScene("World1V1");
        played.engine.Run(3);
        played.engine.time().SetTargetFrameRate(-1);
        bench::Report(state,
                      bench::TimeLoadFrames(played.engine, *played.scenes->LoadSceneAsync(scene)));
    }
}
BENCHMARK_CAPTURE(BM_SpecialWorldAsyncLongestFrame, BossRushDocks, "BossRushDocks")
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_SpecialWorldAsyncLongestFrame, BossRushNeon, "BossRushNeon")
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);

void BM_OpenSpecialWorld(benchmark::State& state, const char* scene) {
    engine::Engine engine;
    engine::SceneManager& scenes = AddScenes(engine);
    for (auto _ : state) {
        scenes.LoadScene(scene);
        engine.Step();  // the scene is built at the end of this frame
        engine.Step();  // its first frame
    }
}
BENCHMARK_CAPTURE(BM_OpenSpecialWorld, BossRushDocks, "BossRushDocks")
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_OpenSpecialWorld, BossRushNeon, "BossRushNeon")->Unit(benchmark::kMillisecond);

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
