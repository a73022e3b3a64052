// The cost of the hero's aim on a world of the game's content (the forgiving sphere cast, its
// fallback and the exact ray) and of one frame of a hook rope: travelling with its wave, and
// sprung between two bodies and drawn straight.
#include <benchmark/benchmark.h>

#include "app/GameStart.h"
#include "hero/AutoAimRay.h"
#include "hero/Player.h"
#include "platform/core/Engine.h"
#include "platform/log/Log.h"
#include "platform/physics/Physics.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/physics/Rigidbody.h"
#include "platform/render/Camera.h"
#include "platform/render/LineRenderer.h"
#include "platform/scene/SceneManager.h"
#include "platform/tween/TweenSystem.h"
#include "webs/HookRope.h"
#include "webs/Rope.h"
#include "webs/RopeAnimation.h"

namespace {

using engine::GameObject;

void BM_Aim(benchmark::State& state) {
    engine::Engine engine;
    app::RegisterGameComponents(CONTENT_DIR);
    engine::Log::SetEnabled(false);
    engine.AddSystem<engine::PhysicsWorld>();
    engine.AddSystem<engine::SceneManager>(engine, CONTENT_DIR).LoadScene("World1V1");
    engine.Run(3);
    const game::Player& player = *game::Player::Instance;
    const engine::Camera& camera = *engine::Camera::Main(engine);
    // Through the nearest enemy's head, then through the gap between the street's buildings.
    const engine::Ray rays[] = {camera.ScreenPointToRay({107, 540}),
                                camera.ScreenPointToRay({270, 700})};
    int shot = 0;
    for (auto _ : state) {
        const engine::Ray& ray = rays[shot++ % 2];
        auto aimed = game::AutoAimRay::AimRayCast(ray.origin, ray.direction, player.castRaduis,
                                                  player.maxDistanceCast, player.enemyLayer);
        if (!aimed) {
            aimed = game::AutoAimRay::AimRayCast(ray.origin, ray.direction, player.castRaduis,
                                                 player.maxDistanceCast, player.ignore);
        }
        engine::RaycastHit exact;
        benchmark::DoNotOptimize(engine::Physics::Raycast(ray.origin, ray.direction, exact,
                                                          player.maxDistanceCast, player.key));
        benchmark::DoNotOptimize(aimed);
    }
}
BENCHMARK(BM_Aim)->Unit(benchmark::kMicrosecond);

// One hook rope of 32 points between a hand and a floating crate, tied to a second crate when
// `sprung`; `frames` of the engine each iteration.
struct RopeScene {
    explicit RopeScene(bool withRope, bool sprung) {
        engine::Log::SetEnabled(false);
        engine.AddSystem<engine::PhysicsWorld>();
        engine.AddSystem<engine::TweenSystem>(engine);
        engine::Scene& scene = engine.activeScene();
        GameObject& hand = scene.CreateObject("Hand");
        GameObject& first = Floating(scene, "First", {-2, 0, 6});
        GameObject& second = Floating(scene, "Second", {2, 0, 6});
        engine.Step();
        if (!withRope) return;
        GameObject& object = scene.CreateObject("Rope");
        object.AddComponent<engine::LineRenderer>().SetPositionCount(32);
        rope = &object.AddComponent<game::HookRope>();
        rope->StartEmitting(hand, hand, hand, first, {-2, 0, 6}, {0, 0, -1}, hand, {}, {});
        if (!sprung) return;
        engine.Run(130);
        rope->StartHookingShoot({2, 0, 6}, {0, 0, -1}, hand, {}, {}, second, {});
        engine.Run(130);
    }
    static GameObject& Floating(engine::Scene& scene, const char* name, const glm::vec3& at) {
        GameObject& object = scene.CreateObject(name);
        object.transform().SetPosition(at);
        object.AddComponent<engine::Rigidbody>().useGravity = false;
        return object;
    }

    engine::Engine engine;
    game::HookRope* rope = nullptr;
};

void BM_EmptyFrame(benchmark::State& state) {
    RopeScene scene(false, false);
    for (auto _ : state)
        scene.engine.Step();
}
BENCHMARK(BM_EmptyFrame)->Unit(benchmark::kMicrosecond);

void BM_HookRopeTravellingFrame(benchmark::State& state) {
    RopeScene scene(true, false);
    int frame = 0;
    for (auto _ : state) {
        // Back to the start of the travel before it arrives, so every frame draws the wave.
        if (++frame % 100 == 0) scene.rope->t_TravellTime_1 = 0.0f;
        scene.engine.Step();
    }
}
BENCHMARK(BM_HookRopeTravellingFrame)->Unit(benchmark::kMicrosecond);

void BM_HookRopeSprungFrame(benchmark::State& state) {
    RopeScene scene(true, true);
    if (!scene.rope->isSpringSetuped) state.SkipWithError("the rope did not spring");
    for (auto _ : state)
        scene.engine.Step();
}
BENCHMARK(BM_HookRopeSprungFrame)->Unit(benchmark::kMicrosecond);

// One frame of a rope body whose line swings in 100 segments (its first-shot shape, the ends
// flying back and forth between their targets so the line never rests).
void BM_RopeBodyFrameQuality100(benchmark::State& state) {
    engine::Engine engine;
    app::RegisterGameComponents(CONTENT_DIR);
    engine::Log::SetEnabled(false);
    engine.AddSystem<engine::PhysicsWorld>();
    engine.AddSystem<engine::SceneManager>(engine, CONTENT_DIR);
    engine::Scene& scene = engine.activeScene();
    GameObject& object = scene.CreateObject("Rope Body");
    object.AddComponent<engine::LineRenderer>();
    game::Rope& rope = object.AddComponent<game::Rope>();
    game::RopeAnimation& line = object.AddComponent<game::RopeAnimation>();
    line.quality = 100;
    rope.ropePoint1 = &scene.CreateObject("End 1");
    rope.ropePoint2 = &scene.CreateObject("End 2");
    GameObject& first = scene.CreateObject("Target 1");
    GameObject& second = scene.CreateObject("Target 2");
    second.transform().SetPosition({0, 2, 8});
    rope.target1 = &first;
    rope.target2 = &second;
    engine.Step();
    int frame = 0;
    for (auto _ : state) {
        if (++frame % 60 == 0) rope.ropePoint2->transform().SetPosition({0, 0, 0});
        engine.Step();
    }
    state.counters["points"] = object.GetComponent<engine::LineRenderer>()->positionCount();
}
BENCHMARK(BM_RopeBodyFrameQuality100)->Unit(benchmark::kMicrosecond);

}  // namespace
