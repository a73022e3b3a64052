// An uncapped frame of world 1 as the game draws it, at each render quality: world 1 opened
// straight away (the start scene's loading screen would cover it) in a 540 x 960 window with the
// renderer and the UI overlay, its first level behind the start panel, on the fixed clock so
// every run sees the same picture. Without a GPU this measures Mesa's software renderer
// (SDL_VIDEODRIVER=offscreen); run it under `taskset -c 0,1` for a two-core phone's budget. "CPU"
// is the time of every thread of the process, the software renderer's included: on a loaded machine
// it tells the work a frame takes better than the wall clock does. "main ms" is the CPU time of the
// game's own thread a frame; the rest of "CPU" is the rasteriser's threads.
//
// Counters of the 31st frame, the same in every run: draw calls, and on a desktop core context
// with GL_ARB_pipeline_statistics_query (Mesa has it), per window pixel, shadow maps and UI
// included: the fragment shader invocations Mesa counts ("fragments/px"; llvmpipe counts 16 for
// every 4x4 block a triangle touches, before the depth test) and the samples that passed the
// depth test ("shaded/px": what a GPU that tests depth before shading runs its fragment shader
// for), and the triangles the vertex stage produced.
#include <benchmark/benchmark.h>
#include <epoxy/gl.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <ctime>
#include <filesystem>
#include <string>
#include <vector>

#include "WindowedEngine.h"
#include "app/AutoPlayBot.h"
#include "app/GameRun.h"
#include "flow/GameManager.h"
#include "hero/PathFollower.h"
#include "hero/Player.h"
#include "platform/log/Log.h"
#include "platform/ui/UiOverlay.h"
#include "ui/UI.h"

namespace {

// CPU time of the calling thread: the game, the engine and the GL driver's work on it (with
// the software renderer, its vertex stage and binning), not the renderer's rasteriser threads.
double MainThreadMilliseconds() {
    timespec now{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return double(now.tv_sec) * 1e3 + double(now.tv_nsec) * 1e-6;
}

// GL's counters for one frame, where the context has them.
class FrameStatistics {
  public:
    FrameStatistics() : available_(epoxy_has_gl_extension("GL_ARB_pipeline_statistics_query")) {
        if (available_) glGenQueries(3, queries_);
    }
    ~FrameStatistics() {
        if (available_) glDeleteQueries(3, queries_);
    }
    bool available() const { return available_; }

    template <class Frame>
    void Measure(Frame frame) {
        glBeginQuery(GL_PRIMITIVES_GENERATED, queries_[0]);
        glBeginQuery(GL_FRAGMENT_SHADER_INVOCATIONS_ARB, queries_[1]);
        glBeginQuery(GL_SAMPLES_PASSED, queries_[2]);
        frame();
        glEndQuery(GL_SAMPLES_PASSED);
        glEndQuery(GL_FRAGMENT_SHADER_INVOCATIONS_ARB);
        glEndQuery(GL_PRIMITIVES_GENERATED);
        glGetQueryObjectui64v(queries_[0], GL_QUERY_RESULT, &triangles);
        glGetQueryObjectui64v(queries_[1], GL_QUERY_RESULT, &fragments);
        glGetQueryObjectui64v(queries_[2], GL_QUERY_RESULT, &samplesPassed);
    }

    GLuint64 triangles = 0, fragments = 0, samplesPassed = 0;

  private:
    bool available_;
    GLuint queries_[3] = {};
};

// A 540 x 960 window with the renderer at `quality` and the UI overlay; null when it cannot open.
engine::RenderSystem* OpenWindow(engine::Engine& engine, bool core, engine::RenderQuality quality) {
    engine::WindowOptions options{540, 960};
    options.glES = !core;
    auto& window = engine.AddSystem<engine::Window>(engine, options);
    if (!window.isOpen()) return nullptr;
    auto& renderer = engine.AddSystem<engine::RenderSystem>(engine, window);
    engine::PinRasterizerThreads();  // on the cores set aside for measuring
    renderer.SetQuality(quality);
    engine.AddSystem<engine::UiOverlay>(engine, window, renderer);
    return &renderer;
}

// The game started on a fresh data folder (removed again with this) at `scene`, the store
// seeded with `storeSeeds`; logging is off meanwhile, start-up's lines are not what is measured.
class StartedWorld {
  public:
    StartedWorld(engine::Engine& engine, const std::string& scene,
                 std::vector<std::string> storeSeeds)
        : data_(std::filesystem::temp_directory_path() /
                ("webhero-world-bench-" + std::to_string(::getpid()))) {
        std::filesystem::remove_all(data_);
        app::GameRun run;
        run.contentDir = CONTENT_DIR;
        run.dataDir = data_.string();
        run.scene = scene;
        run.storeSeeds = std::move(storeSeeds);
        engine::Log::SetEnabled(false);
        started_ = app::StartGame(engine, run);
    }
    ~StartedWorld() {
        engine::Log::SetEnabled(true);
        std::filesystem::remove_all(data_);
    }
    StartedWorld(const StartedWorld&) = delete;
    StartedWorld& operator=(const StartedWorld&) = delete;
    bool started() const { return started_; }

  private:
    std::filesystem::path data_;
    bool started_ = false;
};

// The counters of the next frame (the same frame in every run), then the timed frames.
void MeasureFrames(benchmark::State& state, engine::Engine& engine,
                   const engine::RenderSystem& renderer) {
    FrameStatistics statistics;
    if (statistics.available()) {
        statistics.Measure([&] {
            engine.Step();
            glFinish();
        });
        const engine::Screen screen = engine.screen();
        state.counters["triangles"] = double(statistics.triangles);
        const double pixels = double(screen.width) * screen.height;
        state.counters["fragments/px"] = double(statistics.fragments) / pixels;
        state.counters["shaded/px"] = double(statistics.samplesPassed) / pixels;
    }
    state.counters["draws"] = renderer.drawCalls();
    const double mainStart = MainThreadMilliseconds();
    for (auto _ : state) {
        engine.Step();
        glFinish();
    }
    state.counters["main ms"] = (MainThreadMilliseconds() - mainStart) /
                                double(std::max<benchmark::IterationCount>(state.iterations(), 1));
}

void BM_WorldOneFrame(benchmark::State& state) {
    const auto engine = bench::WindowedEngine();
    engine::RenderSystem* renderer =
        OpenWindow(*engine, state.range(0) != 0, engine::RenderQuality(state.range(1)));
    if (!renderer) return state.SkipWithError("no window");
    const StartedWorld world(*engine, "World1V1", {});
    if (!world.started()) return state.SkipWithError("world 1 did not open");
    engine->Run(30);  // the scene is built, the start panel is up, the shadow map is warm
    MeasureFrames(state, *engine, *renderer);
}
BENCHMARK(BM_WorldOneFrame)
    ->ArgNames({"core", "quality"})
    ->ArgsProduct({{0, 1},
                   {int(engine::RenderQuality::Low), int(engine::RenderQuality::Medium),
                    int(engine::RenderQuality::High)}})
    ->Unit(benchmark::kMillisecond)
    ->MinTime(3.0)
    ->MeasureProcessCPUTime()
    ->UseRealTime();

// The stop of the played level with the most enemies, or -1 before the hero has its groups.
int BusiestStop(const game::Player& player) {
    int busiest = -1, most = 0;
    for (int stop = 0; stop < static_cast<int>(player.enemies.size()); ++stop) {
        const engine::GameObject* group = player.enemies[stop].Get();
        if (group && group->childCount() > most) {
            most = group->childCount();
            busiest = stop;
        }
    }
    return busiest;
}

// The hero stands at its level's busiest stop.
bool AtTheBusiestStop() {
    const game::Player* player = game::Player::Instance.Get();
    if (!player || !player->_path) return false;
    const int busiest = BusiestStop(*player);
    return busiest >= 0 && player->enemyNumber == busiest && !player->_path->stope && !player->jump;
}

// Each world's level 3 and its boss level as the bot plays them, at medium quality on the desktop
// context (it has the counters): "load ms" is the frame that builds the world scene (read, parse,
// create, first frame drawn); then the bot plays on until the hero stands at the level's busiest
// stop and the fight there has begun, and from there the frames are measured as world 1's above.
void BM_WorldBusiestStopFrame(benchmark::State& state) {
    const std::string world = std::to_string(state.range(0));
    const std::string level = std::to_string(state.range(1));
    const auto engine = bench::WindowedEngine();
    engine::RenderSystem* renderer = OpenWindow(*engine, true, engine::RenderQuality::Medium);
    if (!renderer) return state.SkipWithError("no window");
    const StartedWorld started(*engine, "World" + world + "V1",
                               {"Level=" + level, "World=" + world, "My World=" + world});
    if (!started.started()) return state.SkipWithError("the world did not open");
    const auto loadStart = std::chrono::steady_clock::now();
    engine->Step();  // the scene is built at the end of this frame
    glFinish();
    state.counters["load ms"] =
        std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - loadStart)
            .count();

    engine->AddSystem<app::AutoPlayBot>(*engine, 1);
    for (long frame = 0; !AtTheBusiestStop() && !engine->quitRequested() && frame < 60L * 120;
         ++frame)
        engine->Step();
    if (!AtTheBusiestStop()) return state.SkipWithError("the bot did not reach the busiest stop");
    engine->Run(20);  // the group runs in, the camera turns to it
    state.counters["stop"] = BusiestStop(*game::Player::Instance) + 1;
    MeasureFrames(state, *engine, *renderer);
}
// Sixty frames of the fight at the stop: it is over within a few seconds.
BENCHMARK(BM_WorldBusiestStopFrame)
    ->ArgNames({"world", "level"})
    ->ArgsProduct({benchmark::CreateDenseRange(1, 8, 1), {3, 4}})
    ->Unit(benchmark::kMillisecond)
    ->Iterations(60)
    ->MeasureProcessCPUTime()
    ->UseRealTime();

// The shop opened over world 1 at medium quality: on its first frames the skins' pictures are
// drawn, one a frame. "pictures ms" is the slowest of those frames and
// "pictures mean ms" their mean, "shop ms" a frame of the
// open shop after them, "reopened ms" the slowest of the first frames of the shop opened again,
// its pictures kept; each frame waited for on the GPU.
void BM_ShopOpening(benchmark::State& state) {
    const auto engine = bench::WindowedEngine();
    engine::RenderSystem* renderer = OpenWindow(*engine, false, engine::RenderQuality::Medium);
    if (!renderer) return state.SkipWithError("no window");
    const StartedWorld world(*engine, "World1V1", {});
    if (!world.started()) return state.SkipWithError("world 1 did not open");
    engine->Run(30);
    game::UI* ui = game::UI::Instance.Get();
    if (!ui) return state.SkipWithError("no HUD");
    const auto frameMilliseconds = [&engine] {
        const auto start = std::chrono::steady_clock::now();
        engine->Step();
        glFinish();
        return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start)
            .count();
    };
    for (auto _ : state) {
        ui->ShopPanel();
        double pictures = 0.0, picturesMean = 0.0;
        for (int frame = 0; frame < 24; ++frame) {  // 22 pictures, and the camera put away
            const double taken = frameMilliseconds();
            pictures = std::max(pictures, taken);
            picturesMean += taken / 24.0;
        }
        double shop = 0.0;
        for (int frame = 0; frame < 10; ++frame)
            shop += frameMilliseconds() / 10.0;
        ui->ShopPanel();
        engine->Run(10);
        ui->ShopPanel();
        double reopened = 0.0;
        for (int frame = 0; frame < 24; ++frame)
            reopened = std::max(reopened, frameMilliseconds());
        state.counters["pictures ms"] = pictures;
        state.counters["pictures mean ms"] = picturesMean;
        state.counters["reopened ms"] = reopened;
        state.counters["shop ms"] = shop;
    }
}
BENCHMARK(BM_ShopOpening)->Unit(benchmark::kMillisecond)->Iterations(1)->UseRealTime();

}  // namespace
