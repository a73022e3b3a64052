// The engine's frame cost with a crowded scene, and the cost of making and destroying objects.
#include <benchmark/benchmark.h>

#include "platform/core/Engine.h"

namespace {

class Spinner : public engine::Component {
  protected:
    void OnUpdate() override { transform().Rotate({0.0f, 1.0f, 0.0f}); }
};

class Follower : public engine::Component {
  protected:
    void OnLateUpdate() override { sum_ += transform().position().x; }

  private:
    float sum_ = 0.0f;
};

// Only lifecycle hooks: costs nothing per frame once it leaves the step lists.
class Marker : public engine::Component {};

void Populate(engine::Engine& engine, int count) {
    engine::Engine::CreationBatch batch(engine);
    for (int i = 0; i < count; ++i) {
        engine::GameObject& object = engine.activeScene().CreateObject("object");
        object.transform().SetLocalPosition({static_cast<float>(i), 0.0f, 0.0f});
        object.AddComponent<Spinner>();
        object.AddComponent<Follower>();
        object.AddComponent<Marker>();
    }
}

// One full frame over 10,000 objects of three components each.
void BM_FrameWithTenThousandObjects(benchmark::State& state) {
    engine::Engine engine;
    Populate(engine, static_cast<int>(state.range(0)));
    engine.Step();  // starts
    for (auto _ : state)
        engine.Step();
    state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_FrameWithTenThousandObjects)->Arg(10000)->Unit(benchmark::kMillisecond);

// Creating 10,000 objects, then destroying them at the end of a frame.
void BM_CreateAndDestroyTenThousandObjects(benchmark::State& state) {
    engine::Engine engine;
    for (auto _ : state) {
        Populate(engine, static_cast<int>(state.range(0)));
        engine.UnloadScene(engine.activeScene());
        engine.Step();
    }
    state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_CreateAndDestroyTenThousandObjects)->Arg(10000)->Unit(benchmark::kMillisecond);

}  // namespace
