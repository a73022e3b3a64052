#pragma once

#include <algorithm>
#include <chrono>

#include <benchmark/benchmark.h>

#include "platform/core/Engine.h"
#include "platform/scene/SceneOperation.h"

namespace bench {

// What a player sees of a scene loaded over frames: the longest frame until the load is done, and
// the scene's first frame after it (its components start, its bodies take their first step).
struct LoadFrames {
    double longest = 0.0;
    double first = 0.0;
};

inline LoadFrames TimeLoadFrames(engine::Engine& engine, const engine::SceneOperation& load) {
    auto frame = [&engine] {
        const auto start = std::chrono::steady_clock::now();
        engine.Step();
        return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    };
    LoadFrames frames;
    while (!load.isDone())
        frames.longest = std::max(frames.longest, frame());
    // A level's controller paces the frames to 60 a second as it starts; the wait for the next
    // frame's turn is not work.
    engine.time().SetTargetFrameRate(-1);
    frames.first = frame();
    return frames;
}

// Reports the longest frame as the iteration's time, and the first frame after as a counter.
inline void Report(benchmark::State& state, const LoadFrames& frames, double& firstFrames) {
    state.SetIterationTime(frames.longest);
    firstFrames += frames.first;
    state.counters["first_frame_ms"] =
        benchmark::Counter(firstFrames * 1e3, benchmark::Counter::kAvgIterations);
}

}  // namespace bench
