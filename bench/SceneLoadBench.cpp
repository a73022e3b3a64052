// Load time of a world-sized scene: 5,000 objects with 3 components each, read from its file,
// parsed, built and created (game-like components, and the engine's own naming their assets);
// and the build alone from an already parsed file.
#include <benchmark/benchmark.h>

#include <nlohmann/json.hpp>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "platform/Registration.h"
#include "platform/animation/Animator.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/ComponentRegistry.h"
#include "platform/core/Engine.h"
#include "platform/render/MeshRenderer.h"
#include "platform/scene/AssetRegistry.h"
#include "platform/scene/SceneDocument.h"
#include "platform/scene/SceneLoader.h"
#include "platform/scene/SceneManager.h"
#include "platform/scene/SceneWriter.h"

#include "LoadFrames.h"

namespace {

constexpr int kObjectsPerGroup = 99;  // with its group object, 100 objects a group
constexpr int kWorldObjects = 5000;

enum class Role { Scenery, Enemy, Prop };

class Body : public engine::Component {
  public:
    glm::vec3 velocity{0.0f};
    float mass = 1.0f;
    bool isKinematic = false;
    engine::LayerMask mask;
};

class Health : public engine::Component {
  public:
    int points = 2;
    float regeneration = 0.0f;
    std::string label;
    Role role = Role::Scenery;
};

class Link : public engine::Component {
  public:
    engine::Handle<engine::GameObject> target;
    std::vector<float> weights;
};

void RegisterTypes() {
    auto& registry = engine::ComponentRegistry::Global();
    registry.Enum<Role>({{"Scenery", Role::Scenery}, {"Enemy", Role::Enemy}, {"Prop", Role::Prop}});
    registry.Register<Body>("Body")
        .Field("velocity", &Body::velocity)
        .Field("mass", &Body::mass)
        .Field("isKinematic", &Body::isKinematic)
        .Field("mask", &Body::mask);
    registry.Register<Health>("Health")
        .Field("points", &Health::points)
        .Field("regeneration", &Health::regeneration)
        .Field("label", &Health::label)
        .Field("role", &Health::role);
    registry.Register<Link>("Link").Field("target", &Link::target).Field("weights", &Link::weights);
}

// Builds a scene of `objects` objects in an engine and saves it, so the file is exactly what the
// writer produces.
std::string WriteContent(int objects) {
    RegisterTypes();
    const std::string directory =
        (std::filesystem::temp_directory_path() / ("scene_load_bench_" + std::to_string(objects)))
            .string();
    std::filesystem::create_directories(directory + "/scenes");
    engine::SceneWriter::Save(
        engine::Json::parse(R"({"scenes": [{"buildIndex": 0, "name": "Big"}]})"),
        directory + "/scenes.json");
    engine::Engine engine;
    engine::Scene& scene = engine.activeScene();
    for (int group = 0; group < objects / (kObjectsPerGroup + 1); ++group) {
        engine::GameObject& parent = scene.CreateObject("Group " + std::to_string(group));
        engine::GameObject* previous = &parent;
        for (int i = 0; i < kObjectsPerGroup; ++i) {
            engine::GameObject& object = scene.CreateObject("Item", &parent);
            object.SetLayer(16);
            object.transform().SetLocalPosition({i * 0.5f, 0.0f, group * 2.0f});
            object.transform().SetLocalEulerAngles({0.0f, i * 3.0f, 0.0f});
            auto& body = object.AddComponent<Body>();
            body.velocity = {0.0f, -1.0f, i * 0.1f};
            body.mass = 2.5f;
            body.mask = engine::LayerMask::Of(0);
            auto& health = object.AddComponent<Health>();
            health.label = "enemy " + std::to_string(i);
            health.role = Role::Enemy;
            auto& link = object.AddComponent<Link>();
            link.target = previous;
            link.weights = {0.25f, 0.5f, 0.25f};
            previous = &object;
        }
    }
    engine::SceneWriter::Save(engine::SceneWriter::SceneToJson(scene),
                              directory + "/scenes/Big.json");
    return directory;
}

const std::string& ContentDirectory(int objects = kWorldObjects) {
    static std::map<int, std::string> directories;
    auto [entry, made] = directories.try_emplace(objects);
    if (made) entry->second = WriteContent(objects);
    return entry->second;
}

// Reading, parsing, building and creating, as a scene load does at the end of a frame;
// bytes_per_second is the scene file's size over the whole load.
void MeasureLoad(benchmark::State& state, const std::string& directory) {
    for (auto _ : state) {
        state.PauseTiming();
        auto engine = std::make_unique<engine::Engine>();
        auto& scenes = engine->AddSystem<engine::SceneManager>(*engine, directory);
        state.ResumeTiming();
        scenes.LoadScene("Big");
        engine->Step();
        state.PauseTiming();
        benchmark::DoNotOptimize(engine->Find("Group 0"));
        engine.reset();
        state.ResumeTiming();
    }
    state.SetBytesProcessed(state.iterations() * static_cast<int64_t>(std::filesystem::file_size(
                                                     directory + "/scenes/Big.json")));
}

// Scenes of 1,000 to 20,000 objects of 3 components each. per_object is the load's time over its
// objects: the goal is a load linear in size, the same time an object at every size.
void BM_LoadWorldScene(benchmark::State& state) {
    const int objects = static_cast<int>(state.range(0));
    MeasureLoad(state, ContentDirectory(objects));
    state.counters["per_object"] = benchmark::Counter(
        objects, benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
    state.SetLabel("x 3 components; goal: per_object the same at every size");
}
BENCHMARK(BM_LoadWorldScene)
    ->ArgName("objects")
    ->Arg(1000)
    ->Arg(kWorldObjects)
    ->Arg(20000)
    ->Unit(benchmark::kMillisecond);

void WriteFile(const std::filesystem::path& path, const std::string& text) {
    std::filesystem::create_directories(path.parent_path());
    std::ofstream(path) << text;
}

// The same world of engine components naming their assets: a mesh renderer (a primitive and a
// material), an animator (a controller) and an audio source (a sound) on each object.
std::string WriteEngineContent() {
    const std::filesystem::path directory =
        std::filesystem::temp_directory_path() / "scene_load_bench_engine";
    WriteFile(directory / "scenes.json", R"({"scenes": [{"buildIndex": 0, "name": "Big"}]})");
    WriteFile(directory / "materials/Stone.json",
              R"({"color": [0.5, 0.5, 0.5, 1], "properties": {"_Smoothness": 0.2}})");
    WriteFile(directory / "animation/controllers/Idle.json",
              R"({"name": "Idle", "parameters": [{"name": "Walk", "type": "Bool"}],
                  "layers": [{"name": "Base Layer", "states": [{"name": "Idle"}]}]})");
    engine::RegisterEngineComponents(directory.string());

    engine::Engine engine;
    engine::Scene& scene = engine.activeScene();
    std::string error;
    auto& assets = engine::AssetRegistry::Global();
    constexpr int kGroups = kWorldObjects / (kObjectsPerGroup + 1);
    const auto stone = assets.Load<engine::Material>("Stone", error);
    const auto idle = assets.Load<const engine::AnimatorController>("Idle", error);
    const auto coin = assets.Load<const engine::AudioClip>("Coin", error);
    for (int group = 0; group < kGroups; ++group) {
        engine::GameObject& parent = scene.CreateObject("Group " + std::to_string(group));
        for (int i = 0; i < kObjectsPerGroup; ++i) {
            engine::GameObject& object = scene.CreateObject("Item", &parent);
            object.transform().SetLocalPosition({i * 0.5f, 0.0f, group * 2.0f});
            auto& renderer = object.AddComponent<engine::MeshRenderer>();
            renderer.SetPrimitive(engine::PrimitiveType::Box);
            renderer.SetMaterial(stone);
            object.AddComponent<engine::Animator>().SetController(idle);
            object.AddComponent<engine::AudioSource>().clip = coin;
        }
    }
    std::filesystem::create_directories(directory / "scenes");
    engine::SceneWriter::Save(engine::SceneWriter::SceneToJson(scene),
                              (directory / "scenes/Big.json").string());
    return directory.string();
}

const std::string& EngineContentDirectory() {
    static const std::string directory = WriteEngineContent();
    return directory;
}

void BM_LoadEngineComponentScene(benchmark::State& state) {
    MeasureLoad(state, EngineContentDirectory());
    state.SetLabel("5,000 objects: mesh renderer, animator, audio source");
}
BENCHMARK(BM_LoadEngineComponentScene)->Unit(benchmark::kMillisecond);

// An asynchronous load on the wall clock, as a played game runs: the file is parsed on a worker
// thread while frames go on (a fixed clock would wait for it, to repeat exactly), then the scene
// is built and created a share per frame. Reported time: the longest frame until it is done;
// activation_frames: how many frames its activation took; first_frame_ms: the scene's first frame
// after. Replacing: loaded alone in place of the same scene, as a restart does, so the scene before
// is destroyed over frames too.
void MeasureAsyncLoad(benchmark::State& state, const std::string& directory, bool replacing) {
    for (auto _ : state) {
        engine::EngineConfig config;
        config.clock = std::make_unique<engine::RealClock>();
        auto engine = std::make_unique<engine::Engine>(std::move(config));
        auto& scenes = engine->AddSystem<engine::SceneManager>(*engine, directory);
        if (replacing) {
            scenes.LoadScene("Big");
            engine->Step();
        }
        bench::Report(state, bench::TimeLoadFrames(*engine, *scenes.LoadSceneAsync("Big")));
    }
}

void BM_LoadWorldSceneAsyncLongestFrame(benchmark::State& state) {
    MeasureAsyncLoad(state, ContentDirectory(), false);
}
BENCHMARK(BM_LoadWorldSceneAsyncLongestFrame)
    ->Iterations(bench::kLoads)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);

void BM_ReloadWorldSceneAsyncLongestFrame(benchmark::State& state) {
    MeasureAsyncLoad(state, ContentDirectory(), true);
}
BENCHMARK(BM_ReloadWorldSceneAsyncLongestFrame)
    ->Iterations(bench::kLoads)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);

void BM_LoadEngineComponentSceneAsyncLongestFrame(benchmark::State& state) {
    MeasureAsyncLoad(state, EngineContentDirectory(), false);
}
BENCHMARK(BM_LoadEngineComponentSceneAsyncLongestFrame)
    ->Iterations(bench::kLoads)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);

void BM_ReloadEngineComponentSceneAsyncLongestFrame(benchmark::State& state) {
    MeasureAsyncLoad(state, EngineContentDirectory(), true);
}
BENCHMARK(BM_ReloadEngineComponentSceneAsyncLongestFrame)
    ->Iterations(bench::kLoads)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);

// Reading and parsing alone; bytes_per_second is the file's size over that time.
void BM_ParseSceneFile(benchmark::State& state) {
    const std::string path = ContentDirectory() + "/scenes/Big.json";
    std::string error;
    for (auto _ : state) {
        benchmark::DoNotOptimize(engine::ContentLibrary::Read(path, error));
    }
    state.SetBytesProcessed(state.iterations() *
                            static_cast<int64_t>(std::filesystem::file_size(path)));
}
BENCHMARK(BM_ParseSceneFile)->Unit(benchmark::kMillisecond);

// Building and creating alone, from a parsed file.
void BM_BuildParsedScene(benchmark::State& state) {
    const std::string& directory = ContentDirectory();
    std::string error;
    const std::string path = directory + "/scenes/Big.json";
    auto document = engine::ContentLibrary::Read(path, error);
    engine::ContentLibrary content(directory);
    for (auto _ : state) {
        state.PauseTiming();
        auto engine = std::make_unique<engine::Engine>();
        state.ResumeTiming();
        engine::SceneLoader(content).LoadScene(*document, engine->activeScene());
        state.PauseTiming();
        engine.reset();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_BuildParsedScene)->Unit(benchmark::kMillisecond);

}  // namespace
