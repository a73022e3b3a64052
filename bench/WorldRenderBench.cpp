// An uncapped frame of world 1 as the game draws it, at each render quality, and of every world at
// medium: the world opened straight away (the start scene's loading screen would cover it) in a 540
// x 960 window with the renderer and the UI overlay, its first level behind the start panel, on the
// fixed clock so every run sees the same picture. Without a GPU this measures Mesa's software
// renderer (SDL_VIDEODRIVER=offscreen); run it under `taskset -c 0,1` for a two-core phone's
// budget. "CPU" is the time of every thread of the process, the software renderer's included: on a
// loaded machine it tells the work a frame takes better than the wall clock does. "main ms" is the
// CPU time of the game's own thread a frame; the rest of "CPU" is the rasteriser's threads.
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
#include <ctime>
#include <filesystem>
#include <string>

#include "WindowedEngine.h"
#include "app/GameRun.h"
#include "platform/log/Log.h"
#include "platform/ui/UiOverlay.h"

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

// A frame of `scene`'s first level, as described at the top, at `quality`.
void MeasureWorld(benchmark::State& state, bool core, engine::RenderQuality quality,
                  const std::string& scene) {
    const auto engine = bench::WindowedEngine();
    engine::WindowOptions options{540, 960};
    options.glES = !core;
    auto& window = engine->AddSystem<engine::Window>(*engine, options);
    if (!window.isOpen()) return state.SkipWithError("no window");
    auto& renderer = engine->AddSystem<engine::RenderSystem>(*engine, window);
    renderer.SetQuality(quality);
    engine->AddSystem<engine::UiOverlay>(*engine, window, renderer);

    const auto data = std::filesystem::temp_directory_path() /
                      ("webhero-world-bench-" + std::to_string(::getpid()));
    std::filesystem::remove_all(data);
    app::GameRun run;
    run.contentDir = CONTENT_DIR;
    run.dataDir = data.string();
    run.scene = scene;
    engine::Log::SetEnabled(false);  // start-up's lines are not what is measured
    if (!app::StartGame(*engine, run)) return state.SkipWithError("the world did not open");
    engine->Run(30);  // the scene is built, the start panel is up, the shadow map is warm
    // The counters of one and the same frame in every run, before the timed ones.
    FrameStatistics statistics;
    if (statistics.available()) {
        statistics.Measure([&] {
            engine->Step();
            glFinish();
        });
        const engine::Screen screen = engine->screen();
        state.counters["triangles"] = double(statistics.triangles);
        const double pixels = double(screen.width) * screen.height;
        state.counters["fragments/px"] = double(statistics.fragments) / pixels;
        state.counters["shaded/px"] = double(statistics.samplesPassed) / pixels;
    }
    state.counters["draws"] = renderer.drawCalls();
    const double mainStart = MainThreadMilliseconds();
    for (auto _ : state) {
        engine->Step();
        glFinish();
    }
    state.counters["main ms"] = (MainThreadMilliseconds() - mainStart) /
                                double(std::max<benchmark::IterationCount>(state.iterations(), 1));
    engine::Log::SetEnabled(true);
    std::filesystem::remove_all(data);
}

void BM_WorldOneFrame(benchmark::State& state) {
    MeasureWorld(state, state.range(0) != 0, engine::RenderQuality(state.range(1)), "World1V1");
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

// Every world's first stop at medium quality on the desktop core context (which has the GL
// counters), against the budget of 50 draw calls and 1.5 fragments a pixel.
void BM_EachWorldAtMedium(benchmark::State& state) {
    MeasureWorld(state, true, engine::RenderQuality::Medium,
                 "World" + std::to_string(state.range(0)) + "V1");
}
BENCHMARK(BM_EachWorldAtMedium)
    ->ArgName("world")
    ->DenseRange(1, 8)
    ->Unit(benchmark::kMillisecond)
    ->MinTime(1.0)
    ->MeasureProcessCPUTime()
    ->UseRealTime();

}  // namespace
