// The cost of a headless frame while a guide's clip plays: the clip of world 1's second level
// moving its staged scene (a hand, a rope, an enemy and its web), undrawn.
#include <benchmark/benchmark.h>

#include <memory>

#include "platform/animation/VideoPlayer.h"
#include "platform/core/Engine.h"
#include "platform/log/Log.h"

namespace {

// The stage's moving objects, by the paths the clip names.
engine::GameObject& Stage(engine::Engine& engine) {
    engine::GameObject& stage = engine.activeScene().CreateObject("Clip Stage");
    for (const char* name : {"Hand", "Rope"})
        engine.activeScene().CreateObject(name, &stage);
    engine.activeScene().CreateObject("Web", &engine.activeScene().CreateObject("Enemy", &stage));
    return stage;
}

void BM_PlayingGuideClipFrame(benchmark::State& state) {
    engine::Log::SetEnabled(false);
    engine::Engine engine;
    std::shared_ptr<const engine::AnimationClip> clip =
        engine::AnimationClip::LoadFromFile(CONTENT_DIR "/animation/clips/Guide Tap Clip.json");
    if (!clip) {
        state.SkipWithError("the guide's clip cannot be read");
        return;
    }
    auto& player = Stage(engine).AddComponent<engine::VideoPlayer>();
    player.clip = engine::AssetRef<const engine::AnimationClip>("Guide Tap Clip", clip);
    player.Play();
    engine.Step();
    for (auto _ : state)
        engine.Step();
    state.counters["frame"] = static_cast<double>(player.frame());
}
BENCHMARK(BM_PlayingGuideClipFrame)->Unit(benchmark::kMicrosecond);

// The same stage with the clip stopped: what playing adds.
void BM_StoppedGuideClipFrame(benchmark::State& state) {
    engine::Log::SetEnabled(false);
    engine::Engine engine;
    Stage(engine).AddComponent<engine::VideoPlayer>();
    engine.Step();
    for (auto _ : state)
        engine.Step();
}
BENCHMARK(BM_StoppedGuideClipFrame)->Unit(benchmark::kMicrosecond);

}  // namespace
