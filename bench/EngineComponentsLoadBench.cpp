// Load time of a world-sized scene of engine components: 5,000 objects, each with a mesh renderer
// (a primitive and a material by name), an animator (a controller by name) and an audio source (a
// sound by name), read from its file, parsed, built and created.
#include <benchmark/benchmark.h>

#include <nlohmann/json.hpp>

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>

#include "platform/Registration.h"
#include "platform/animation/Animator.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/Engine.h"
#include "platform/render/MeshRenderer.h"
#include "platform/scene/AssetRegistry.h"
#include "platform/scene/SceneManager.h"
#include "platform/scene/SceneWriter.h"

namespace {

// Generates its own content, then times loading it. The first use writes the asset files to a
// temporary folder, registers the components against it, builds the scene in a short-lived engine
// and saves it as JSON. Each iteration loads that file into a new engine. Registration and the
// asset registry are shared by the whole process, so the content must be written before any load.
constexpr int kGroups = 50;
constexpr int kObjectsPerGroup = 99;  // with the group objects: 5,000 objects in all

// Opening the stream replaces a file left by an earlier run, and the temporary stream closes at
// the end of the statement, so the text is on disk before anything reads it.
void WriteFile(const std::filesystem::path& path, const std::string& text) {
    std::filesystem::create_directories(path.parent_path());
    std::ofstream(path) << text;
}

// The assets as files, then the scene written from objects built in code and named assets.
std::string WriteContent() {
    const std::filesystem::path directory =
        std::filesystem::temp_directory_path() / "engine_components_load_bench";
    // The name listed here must agree with the scenes/Big.json saved below and with the name the
    // benchmark loads.
    WriteFile(directory / "scenes.json", R"({"scenes": [{"buildIndex": 0, "name": "Big"}]})");
    WriteFile(directory / "materials/Stone.json",
              R"({"color": [0.5, 0.5, 0.5, 1], "properties": {"_Smoothness": 0.2}})");
    WriteFile(directory / "animation/controllers/Idle.json",
              R"({"name": "Idle", "parameters": [{"name": "Walk", "type": "Bool"}],
                  "layers": [{"name": "Base Layer", "states": [{"name": "Idle"}]}]})");
    // Must come before the loads below, which look assets up by name.
    engine::RegisterEngineComponents(directory.string());

    engine::Engine engine;
    engine::Scene& scene = engine.activeScene();
    std::string error;
    auto& assets = engine::AssetRegistry::Global();
    // Each asset is loaded once and shared by all 4,950 items, so the saved scene repeats names
    // rather than asset data.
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
    // None of the files written above lies in this folder, so it is made before saving.
    std::filesystem::create_directories(directory / "scenes");
    engine::SceneWriter::Save(engine::SceneWriter::SceneToJson(scene),
                              (directory / "scenes/Big.json").string());
    return directory.string();
}

// The benchmark function may be called several times while the library settles on an iteration
// count; the static runs WriteContent only on the first call.
const std::string& ContentDirectory() {
    static const std::string directory = WriteContent();
    return directory;
}

void BM_LoadEngineComponentScene(benchmark::State& state) {
    const std::string& directory = ContentDirectory();
    for (auto _ : state) {
        state.PauseTiming();
        // Engine and scene manager are made off the clock.
        auto engine = std::make_unique<engine::Engine>();
        auto& scenes = engine->AddSystem<engine::SceneManager>(*engine, directory);
        state.ResumeTiming();
        scenes.LoadScene("Big");
        // LoadScene only asks for the scene; it is built within this step, so both calls must be
        // timed.
        engine->Step();
        state.PauseTiming();
        benchmark::DoNotOptimize(engine->Find("Group 49"));
        // Destroying 5,000 objects is kept out of the load time.
        engine.reset();
        state.ResumeTiming();
    }
    // Fixed text: update it when the group constants change, as well as the name of the last group
    // looked up above.
    state.SetLabel("5,000 objects: mesh renderer, animator, audio source");
}
BENCHMARK(BM_LoadEngineComponentScene)->Unit(benchmark::kMillisecond);

}  // namespace
