#pragma once

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <memory>

#include "platform/core/Engine.h"
#include "platform/render/RasterizerThreads.h"
#include "platform/render/RenderSystem.h"
#include "platform/window/Window.h"

namespace bench {

// An engine that draws in a 540 x 960 window, on SDL's offscreen driver (Mesa's software
// renderer) when there is no display.
inline std::unique_ptr<engine::Engine> WindowedEngine() {
    if (!std::getenv("DISPLAY")) setenv("SDL_VIDEODRIVER", "offscreen", 0);
    engine::EngineConfig config;
    config.headless = false;
    return std::make_unique<engine::Engine>(std::move(config));
}

// Opens the window and adds the render system; null, with the benchmark skipped, when the
// window cannot open. Benchmarks run on cores set aside, so the rasterizer's threads are pinned.
inline engine::RenderSystem* OpenWindow(engine::Engine& engine, benchmark::State& state) {
    auto& window = engine.AddSystem<engine::Window>(engine, engine::WindowOptions{540, 960});
    if (!window.isOpen()) {
        state.SkipWithError("no window");
        return nullptr;
    }
    auto& renderer = engine.AddSystem<engine::RenderSystem>(engine, window);
    engine::PinRasterizerThreads();
    return &renderer;
}

}  // namespace bench
