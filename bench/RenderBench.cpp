// Frames per second of the renderer at 540 x 960 with a busy scene: 300 lit primitives casting
// shadows, 20 rope lines and 5 particle effects. On a machine without a GPU this measures Mesa's
// software renderer: run with SDL_VIDEODRIVER=offscreen, or under xvfb-run.
#include <benchmark/benchmark.h>
#include <epoxy/gl.h>

#include <cmath>
#include <memory>

#include "WindowedEngine.h"
#include "platform/core/Engine.h"
#include "platform/render/Camera.h"
#include "platform/render/Light.h"
#include "platform/render/LineRenderer.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/ParticleSystem.h"

namespace {

// Fills a scene once, then times repeated engine steps over it, so setup stays outside the
// measured loop. The benchmark opens the window first, and without a renderer it returns before
// building anything. Its argument travels through the builder to the sun's shadow flag, so both
// runs draw the same objects and differ only in shadows. Frame rate and draw calls are reported
// after the loop.
void BuildBusyScene(engine::Engine& engine, bool shadows) {
    engine::Scene& scene = engine.activeScene();
    engine::GameObject& camera = scene.CreateObject("Camera");
    camera.transform().SetPosition({0, 14, -22});
    camera.transform().LookAt({0, 0, 4});
    camera.AddComponent<engine::Camera>();
    auto& sun = scene.CreateObject("Sun").AddComponent<engine::Light>();
    sun.transform().SetEulerAngles({50, -30, 0});
    sun.shadows = shadows;

    // Box appears twice, so cycling by i % 5 gives 120 boxes and 60 of each other shape.
    constexpr engine::PrimitiveType kTypes[] = {
        engine::PrimitiveType::Box, engine::PrimitiveType::Sphere, engine::PrimitiveType::Capsule,
        engine::PrimitiveType::Cylinder, engine::PrimitiveType::Box};
    for (int i = 0; i < 300; ++i) {
        engine::GameObject& object = scene.CreateObject("Primitive");
        // Rows of 15 along x, 20 rows deep: i = 299 lands in column 14, row 19, at x = 11.4, z =
        // 30.4.
        object.transform().SetPosition({float(i % 15) * 1.6f - 11.0f, 0.6f, float(i / 15) * 1.6f});
        object.transform().SetLocalScale(glm::vec3(0.8f));
        auto& renderer = object.AddComponent<engine::MeshRenderer>();
        renderer.SetPrimitive(kTypes[i % 5]);
        // Each object gets its own material, so none is shared even where colours repeat, every 35
        // objects.
        renderer.SetMaterial(std::make_shared<engine::Material>(engine::Color{
            0.3f + 0.7f * float(i % 7) / 6, 0.4f, 0.9f - 0.6f * float(i % 5) / 4, 1}));
    }
    for (int i = 0; i < 20; ++i) {
        auto& line = scene.CreateObject("Rope").AddComponent<engine::LineRenderer>();
        line.SetPositionCount(24);
        for (int p = 0; p < 24; ++p) {
            const float t = float(p) / 23;
            // The sag 3t(1 - t) is zero at both ends and peaks near 0.75 mid-rope.
            line.SetPosition(p, {-10 + 20 * t, 4 + float(i % 5) - 3 * t * (1 - t), float(i)});
        }
    }
    for (int i = 0; i < 5; ++i) {
        engine::GameObject& object = scene.CreateObject("Effect");
        object.transform().SetPosition({float(i) * 4 - 8, 3, 10});
        auto& effect = object.AddComponent<engine::ParticleSystem>();
        effect.rateOverTime = 40;
        effect.startLifetime = 1.5f;
        effect.bursts = {{0.0f, 30}};
    }
}

void BM_RenderedFrame(benchmark::State& state) {
    const auto engine = bench::WindowedEngine();
    const engine::RenderSystem* renderer = bench::OpenWindow(*engine, state);
    if (!renderer) return;
    BuildBusyScene(*engine, state.range(0) != 0);
    engine->Run(60);  // past the particles' build-up
    for (auto _ : state) {
        engine->Step();
        // Waits until GL has completed the frame; otherwise the timing could cover only queued
        // commands.
        glFinish();
    }
    // kIsRate divides by elapsed time: 120 iterations in 3 seconds report 40.
    state.counters["fps"] =
        benchmark::Counter(double(state.iterations()), benchmark::Counter::kIsRate);
    state.counters["draws"] = renderer->drawCalls();
}
// Wall time also counts rendering done on other threads, which this thread's CPU time would miss.
BENCHMARK(BM_RenderedFrame)
    ->ArgName("shadows")
    ->Arg(1)
    ->Arg(0)
    ->Unit(benchmark::kMillisecond)
    ->MinTime(3.0)
    ->UseRealTime();

}  // namespace
