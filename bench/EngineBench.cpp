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

// Steps that do almost nothing, to show what the engine itself costs per step.
class Counter : public engine::Component {
  protected:
    void OnUpdate() override { ++count_; }
    void OnLateUpdate() override { ++count_; }

  private:
    int count_ = 0;
};

template <class... Components>
void Populate(engine::Engine& engine, int count) {
    engine::Engine::CreationBatch batch(engine);
    for (int i = 0; i < count; ++i) {
        engine::GameObject& object = engine.activeScene().CreateObject("object");
        object.transform().SetLocalPosition({static_cast<float>(i), 0.0f, 0.0f});
        (object.AddComponent<Components>(), ...);
    }
}

template <class... Components>
void SteadyFrames(benchmark::State& state) {
    engine::Engine engine;
    Populate<Components...>(engine, static_cast<int>(state.range(0)));
    engine.Step();  // starts
    for (auto _ : state)
        engine.Step();
    state.SetItemsProcessed(state.iterations() * state.range(0));
}

// One frame over 10,000 objects of three components each: a transform written in the frame step
// and read in the after-frame step.
void BM_FrameWithTenThousandObjects(benchmark::State& state) {
    SteadyFrames<Spinner, Follower, Marker>(state);
    state.SetLabel("goal: at most 0.25 ms");
}
BENCHMARK(BM_FrameWithTenThousandObjects)->Arg(10000)->Unit(benchmark::kMillisecond);

// The same frame with near-empty steps: the engine's own cost of 20,000 step calls.
void BM_FrameStepOverhead(benchmark::State& state) {
    SteadyFrames<Counter, Marker, Marker>(state);
}
BENCHMARK(BM_FrameStepOverhead)->Arg(10000)->Unit(benchmark::kMillisecond);

// Creating 10,000 objects, then destroying them at the end of a frame.
void BM_CreateAndDestroyTenThousandObjects(benchmark::State& state) {
    engine::Engine engine;
    for (auto _ : state) {
        Populate<Spinner, Follower, Marker>(engine, static_cast<int>(state.range(0)));
        engine.UnloadScene(engine.activeScene());
        engine.Step();
    }
    state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_CreateAndDestroyTenThousandObjects)->Arg(10000)->Unit(benchmark::kMillisecond);

}  // namespace
