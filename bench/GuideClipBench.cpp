// The cost of a headless frame while a guide's clip plays: the clip of world 1's second level
// moving its composition (a hand, a tap ring, a rope, an enemy and its web) in a canvas.
#include <benchmark/benchmark.h>

#include <memory>
#include <string>

#include "platform/animation/VideoPlayer.h"
#include "platform/core/Engine.h"
#include "platform/log/Log.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"

namespace {

engine::GameObject& Element(engine::Engine& engine, const std::string& name,
                            engine::GameObject* parent) {
    engine::GameObject& object = engine.activeScene().CreateObject(name, parent);
    object.AddComponent<engine::RectTransform>();
    object.AddComponent<engine::Image>();
    return object;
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
    engine::GameObject& canvas = engine.activeScene().CreateObject("Canvas");
    canvas.AddComponent<engine::Canvas>();
    engine::GameObject& screen = Element(engine, "Screen", &canvas);
    for (const char* name : {"Hand", "Tap Ring", "Rope"})
        Element(engine, name, &screen);
    Element(engine, "Web", &Element(engine, "Enemy", &screen));
    auto& player = screen.AddComponent<engine::VideoPlayer>();
    player.clip = engine::AssetRef<const engine::AnimationClip>("Guide Tap Clip", clip);
    player.Play();
    engine.Step();
    for (auto _ : state)
        engine.Step();
    state.counters["frame"] = static_cast<double>(player.frame());
}
BENCHMARK(BM_PlayingGuideClipFrame)->Unit(benchmark::kMicrosecond);

// The same canvas with the clip stopped: what playing adds.
void BM_StoppedGuideClipFrame(benchmark::State& state) {
    engine::Log::SetEnabled(false);
    engine::Engine engine;
    engine::GameObject& canvas = engine.activeScene().CreateObject("Canvas");
    canvas.AddComponent<engine::Canvas>();
    engine::GameObject& screen = Element(engine, "Screen", &canvas);
    for (const char* name : {"Hand", "Tap Ring", "Rope", "Enemy", "Web"})
        Element(engine, name, &screen);
    screen.AddComponent<engine::VideoPlayer>();
    engine.Step();
    for (auto _ : state)
        engine.Step();
}
BENCHMARK(BM_StoppedGuideClipFrame)->Unit(benchmark::kMicrosecond);

}  // namespace
