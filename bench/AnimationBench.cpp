// Per-frame costs of animators, tweens, rope splines and path queries.
#include <benchmark/benchmark.h>

#include <memory>
#include <string>

#include "platform/animation/Animator.h"
#include "platform/core/Engine.h"
#include "platform/path/BezierSpline.h"
#include "platform/path/PathCreator.h"
#include "platform/tween/Tween.h"

namespace {

// Times single steps of animators, tweens, splines and path queries in four independent
// benchmarks, each building its scene before the timed loop so that set-up stays out of the
// figures. The animator and tween cases call Advance and EndOfFrame directly rather than stepping
// the engine, so the rest of an engine frame is not counted. Where values are computed, they are
// gathered into a sum handed to DoNotOptimize, which keeps the compiler from dropping the work.
// Owner is an empty component that only gives the tweens something to belong to.
class Owner : public engine::Component {};

// A two-layer controller cross-fading between two clips that move ten bones each.
std::shared_ptr<engine::AnimatorController> TenBoneController() {
    // The height serves twice: as the peak of the bones' rise at 0.5 and as their turn in radians
    // at 1. Walk therefore lifts by 1.0 and turns by 1 radian, Idle by 0.2 of each.
    auto clip = [](const std::string& name, float height) {
        auto result = std::make_shared<engine::AnimationClip>();
        result->name = name;
        for (int bone = 0; bone < 10; ++bone) {
            engine::TransformTrack track;
            // These paths must match the child names BM_HundredAnimatorsOneFrame creates, Bone0 to
            // Bone9.
            track.path = "Bone" + std::to_string(bone);
            track.position = {{0, {0, 0, 0}}, {0.5f, {0, height, 0}}, {1, {0, 0, 0}}};
            track.rotation = {{0, glm::quat(1, 0, 0, 0)},
                              {1, glm::angleAxis(height, glm::vec3(0, 1, 0))}};
            result->tracks.push_back(track);
        }
        return result;
    };
    auto controller = std::make_shared<engine::AnimatorController>();
    controller->parameters = {{"Walk", engine::AnimatorParameterType::Bool, 0.0f}};
    engine::AnimatorLayer base;
    base.name = "Base Layer";
    base.states.resize(2);
    base.states[0].name = "Idle";
    base.states[0].motions = {{"Idle", clip("Idle", 0.2f), 0}};
    // Goes to state 1 while parameter 0, Walk, is set; state 1 returns to 0 on the opposite
    // condition. Reordering the states or parameters means changing these indices.
    base.states[0].transitions.push_back({"", 1, {{0, engine::AnimatorCondition::Mode::If, 0}}});
    base.states[1].name = "Walk";
    base.states[1].motions = {{"Walk", clip("Walk", 1.0f), 0}};
    base.states[1].transitions.push_back({"", 0, {{0, engine::AnimatorCondition::Mode::IfNot, 0}}});
    // Copied once the states are complete, so both layers hold the same two states; later changes
    // to base would not reach it.
    engine::AnimatorLayer upper = base;
    upper.name = "IdleLayer";
    upper.defaultWeight = 0.5f;
    controller->layers = {base, upper};
    return controller;
}

// 100 animated models of ten bones, switching state every 30 frames: one frame's animation.
void BM_HundredAnimatorsOneFrame(benchmark::State& state) {
    engine::Engine engine;
    const auto controller = TenBoneController();
    std::vector<engine::Animator*> animators;
    for (int i = 0; i < state.range(0); ++i) {
        engine::GameObject& model = engine.activeScene().CreateObject("Model");
        for (int bone = 0; bone < 10; ++bone)
            engine.activeScene().CreateObject("Bone" + std::to_string(bone), &model);
        auto& animator = model.AddComponent<engine::Animator>();
        animator.SetController(controller);
        animators.push_back(&animator);
    }
    long frame = 0;
    for (auto _ : state) {
        // Frames 0 to 29 give false, 30 to 59 true, 60 to 89 false again: frame 45 gives 45 / 30 =
        // 1, which is odd.
        const bool walk = (frame++ / 30) % 2 == 1;
        for (engine::Animator* animator : animators) {
            animator->SetBool("Walk", walk);
            // A fixed step makes each 30-frame phase half a second of animation, however fast the
            // benchmark runs.
            animator->Advance(1.0f / 60.0f);
        }
    }
    state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_HundredAnimatorsOneFrame)->Arg(100)->Unit(benchmark::kMicrosecond);

// 1,000 running tweens (numbers and positions) stepped by one frame.
void BM_ThousandTweensOneFrame(benchmark::State& state) {
    engine::Engine engine;
    auto& tweens = engine.AddSystem<engine::TweenSystem>(engine);
    engine::GameObject& object = engine.activeScene().CreateObject("tweened");
    Owner& owner = object.AddComponent<Owner>();
    float sink = 0.0f;
    for (int i = 0; i < state.range(0); ++i) {
        // Even indices animate a number through a callback, odd ones move the one shared object:
        // 500 of each for 1,000. The very long duration keeps them from finishing, so the load
        // stays constant.
        if (i % 2 == 0)
            engine::TweenValue(owner, 0.0f, 1.0f, 1e6f, [&sink](float v) {
                sink += v;
            }).SetEase(engine::Ease::OutBack);
        else
            engine::TweenMove(owner, object, {1, 2, 3}, 1e6f);
    }
    for (auto _ : state)
        tweens.EndOfFrame();
    benchmark::DoNotOptimize(sink);
    state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_ThousandTweensOneFrame)->Arg(1000)->Unit(benchmark::kMicrosecond);

// A rope's frame: four control points moved, then 50 line points read off the spline.
void BM_RopeSplineFrame(benchmark::State& state) {
    engine::BezierSpline spline({{0, 0, 0}, {0.3f, 0.2f, 0.5f}, {-0.3f, 0.2f, 1}, {0, 0, 10}});
    spline.SetHandleLength(2, 0.01f);
    glm::vec3 sum(0.0f);
    float t = 0.0f;
    for (auto _ : state) {
        t += 0.01f;
        // Only the two end points are set, to new places each frame, so no frame repeats the curve
        // of the one before.
        spline.SetControlPoint(0, {std::sin(t), 0, 0});
        spline.SetControlPoint(3, {0, std::cos(t), 10});
        // Samples run from 0 to 0.98; the end of the curve at 1 is not read.
        for (int i = 0; i < 50; ++i)
            sum += spline.GetPosition(i / 50.0f);
    }
    benchmark::DoNotOptimize(sum);
}
BENCHMARK(BM_RopeSplineFrame)->Unit(benchmark::kMicrosecond);

// Queries on a 300-unit level path with 12 waypoints (about 3,000 vertices).
void BM_PathQueries(benchmark::State& state) {
    engine::Engine engine;
    auto& creator = engine.activeScene().CreateObject("Path").AddComponent<engine::PathCreator>();
    std::vector<glm::vec3> waypoints;
    // Waypoint 5, for example, lies at (125, 4, 10): x advances steadily while height and side
    // step repeat every three and two points.
    for (int i = 0; i < 12; ++i)
        waypoints.push_back({i * 25.0f, (i % 3) * 2.0f, (i % 2) * 10.0f});
    creator.SetWaypoints(waypoints);
    const engine::VertexPath& path = creator.path();
    float distance = 0.0f, sum = 0.0f;
    for (auto _ : state) {
        distance += 0.17f;
        const glm::vec3 point = path.GetPointAtDistance(distance);
        const glm::quat rotation = path.GetRotationAtDistance(distance);
        sum += point.x + rotation.w;
        // Argument 1 adds a search from one unit above the path, so the gap between the two
        // results is the cost of that search.
        if (state.range(0) == 1)
            sum += path.GetClosestDistanceAlongPath(point + glm::vec3(0, 1, 0));
    }
    benchmark::DoNotOptimize(sum);
}
BENCHMARK(BM_PathQueries)->Arg(0)->Arg(1)->ArgNames({"withClosest"})->Unit(benchmark::kMicrosecond);

}  // namespace
