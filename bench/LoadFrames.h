#pragma once

#include <algorithm>
#include <chrono>

#include <benchmark/benchmark.h>

#include "platform/core/Engine.h"
#include "platform/scene/SceneOperation.h"

namespace bench {

// What a player sees of a scene loaded over frames: the longest frame until the load is done, how
// many frames it took, and the scene's first frame after it (its components start, its bodies take
// their first step).
struct LoadFrames {
    double longest = 0.0;
    int count = 0;
    double first = 0.0;
};

inline LoadFrames TimeLoadFrames(engine::Engine& engine, const engine::SceneOperation& load) {
    auto frame = [&engine] {
        const auto start = std::chrono::steady_clock::now();
        engine.Step();
        return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    };
    LoadFrames frames;
    for (; !load.isDone(); ++frames.count)
        frames.longest = std::max(frames.longest, frame());
    // A level's controller paces the frames to 60 a second as it starts; the wait for the next
    // frame's turn is not work.
    engine.time().SetTargetFrameRate(-1);
    frames.first = frame();
    return frames;
}

// Reports the longest frame as the iteration's time, the frame count and the first frame after as
// counters (averages over the iterations).
inline void Report(benchmark::State& state, const LoadFrames& frames) {
    state.SetIterationTime(frames.longest);
    auto add = [&state](const char* name, double value) {
        benchmark::Counter& counter = state.counters[name];
        counter = benchmark::Counter(counter.value + value, benchmark::Counter::kAvgIterations);
    };
    add("frames", frames.count);
    add("first_frame_ms", frames.first * 1e3);
}

}  // namespace bench
