#pragma once

#include <algorithm>
#include <chrono>

#include "platform/core/Engine.h"
#include "platform/scene/SceneOperation.h"

namespace bench {

// Steps the engine until the load is done and answers its longest frame, in seconds: what a
// player would see stall while a scene loads over frames.
inline double LongestFrameOfLoad(engine::Engine& engine, const engine::SceneOperation& load) {
    double longest = 0.0;
    while (!load.isDone()) {
        const auto start = std::chrono::steady_clock::now();
        engine.Step();
        longest = std::max(
            longest,
            std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
    }
    return longest;
}

}  // namespace bench
