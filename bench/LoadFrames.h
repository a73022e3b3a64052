#pragma once

#include <algorithm>
#include <chrono>

#include <benchmark/benchmark.h>

#include "platform/core/Engine.h"
#include "platform/scene/SceneOperation.h"

namespace bench {

// What a player sees of a scene loaded over frames: the longest frame until the load is done, how
// many frames its activation took once the file was read (the frames before only wait for the
// worker: unpaced here, they are many and short), and the scene's first frame after it (its
// components start, its bodies take their first step).
struct LoadFrames {
    double longest = 0.0;
    int activating = 0;
    double first = 0.0;
};

inline LoadFrames TimeLoadFrames(engine::Engine& engine, const engine::SceneOperation& load) {
    auto frame = [&engine] {
        const auto start = std::chrono::steady_clock::now();
        engine.Step();
        return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    };
    LoadFrames frames;
    while (!load.isDone()) {
        const bool read = load.progress() >= 0.9f;
        frames.longest = std::max(frames.longest, frame());
        if (read) ++frames.activating;
    }
    // A level's controller paces the frames to 60 a second as it starts; the wait for the next
    // frame's turn is not work.
    engine.time().SetTargetFrameRate(-1);
    frames.first = frame();
    return frames;
}

// Loads a benchmark of load frames runs: the worst frame shows over many, the mean does not.
inline constexpr int kLoads = 200;

// Reports the longest frame as the iteration's time (the mean over the loads), the worst of all
// loads as worst_frame_ms with its goal, and the activation's frames and the first frame after as
// counters (averages over the loads).
inline void Report(benchmark::State& state, const LoadFrames& frames) {
    state.SetIterationTime(frames.longest);
    auto add = [&state](const char* name, double value) {
        benchmark::Counter& counter = state.counters[name];
        counter = benchmark::Counter(counter.value + value, benchmark::Counter::kAvgIterations);
    };
    add("activation_frames", frames.activating);
    add("first_frame_ms", frames.first * 1e3);
    benchmark::Counter& worst = state.counters["worst_frame_ms"];
    worst = std::max(worst.value, frames.longest * 1e3);
    state.SetLabel("goal: worst_frame_ms at most 4");
}

}  // namespace bench
