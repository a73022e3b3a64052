// The publisher services: the game's start-up to its first frame (settings, systems, the start
// scene with the services, the consent panel and the registry), the registry's scan of a scene
// of 5,000 objects for marked remote fields, and one event appended to the local event log.
#include <benchmark/benchmark.h>
#include <stdlib.h>

#include <filesystem>
#include <string>

#include "app/GameRun.h"
#include "platform/core/ComponentRegistry.h"
#include "platform/core/Engine.h"
#include "platform/log/Log.h"
#include "remote/AirValueAttribute.h"
#include "remote/RemoteConfigueManager.h"
#include "services/EventLog.h"
#include "services/VexloAnalytics.h"

namespace {

// A folder of the benchmark's own, removed at its end.
struct Folder {
    Folder() {
        std::string pattern =
            (std::filesystem::temp_directory_path() / "webhero-bench-XXXXXX").string();
        if (::mkdtemp(pattern.data())) path = pattern;
    }
    ~Folder() {
        std::error_code ignored;
        std::filesystem::remove_all(path, ignored);
    }
    std::string path;
};

// From a new engine to the end of the start scene's first frame, as `webhero` starts headless.
void BM_StartUpToFirstFrame(benchmark::State& state) {
    engine::Log::SetEnabled(false);
    Folder folder;
    app::GameRun run;
    run.headless = true;
    run.contentDir = CONTENT_DIR;
    run.dataDir = folder.path;
    for (auto _ : state) {
        engine::EngineConfig config;
        config.storePath = folder.path + "/store.db";
        engine::Engine engine(std::move(config));
        app::StartGame(engine, run);
        engine.Step();  // the start scene is built at the end of this frame
        engine.Step();  // its first frame: the services start and fetch
    }
}
BENCHMARK(BM_StartUpToFirstFrame)->Unit(benchmark::kMillisecond);

class Gauge : public engine::Component {
  public:
    int level = 3;
    std::string label = "gauge";
    float scale = 1.0f;
};

// 5,000 objects, one in ten with a component whose two fields are marked remote.
void BM_ScanOf5000Objects(benchmark::State& state) {
    engine::Log::SetEnabled(false);
    engine::ComponentRegistry::Scope scope;
    engine::ComponentRegistry::Global()
        .Register<Gauge>("Gauge")
        .Field("level", &Gauge::level)
        .Attribute(game::AirValueAttribute())
        .Field("label", &Gauge::label)
        .Attribute(game::AirValueAttribute("Gauge Label"))
        .Field("scale", &Gauge::scale);
    engine::Engine engine;
    auto& registry =
        engine.activeScene().CreateObject("Remote").AddComponent<game::RemoteConfigueManager>();
    engine::GameObject* parent = nullptr;
    for (int i = 0; i < 5000; ++i) {
        engine::GameObject& object =
            engine.activeScene().CreateObject("Object", i % 50 ? parent : nullptr);
        if (i % 50 == 0) parent = &object;
        if (i % 10 == 0) object.AddComponent<Gauge>();
    }
    // The keys repeat from the second gauge on: those are refused, after the same reading.
    int scanned = 0;
    for (auto _ : state) {
        registry.airValues.clear();
        registry.GetMonobehaviorAirValues();
        scanned = static_cast<int>(registry.airValues.size());
    }
    state.counters["registered"] = scanned;
}
BENCHMARK(BM_ScanOf5000Objects)->Unit(benchmark::kMicrosecond);

// One design event with fields, as the game sends it in a frame: formatted and queued.
void BM_AppendOneEvent(benchmark::State& state) {
    engine::Log::SetEnabled(false);
    Folder folder;
    engine::Engine engine;
    auto& log = engine.AddSystem<game::EventLog>(folder.path + "/events.jsonl");
    int appended = 0;
    for (auto _ : state) {
        game::VexloAnalytics::NewDesignEvent(engine, "Fight State : Save People",
                                             {{"LevelName", "Level 11"}}, "1");
        // The writer catches up now and then, outside the measure, so no event is dropped.
        if (++appended % 1024 == 0) {
            state.PauseTiming();
            log.Flush();
            state.ResumeTiming();
        }
    }
    log.Flush();
    state.counters["dropped"] = static_cast<double>(log.dropped());
}
BENCHMARK(BM_AppendOneEvent)->Unit(benchmark::kMicrosecond);

}  // namespace
