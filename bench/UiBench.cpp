// The UI's cost per frame: laying out and hit-testing a menu-sized canvas while the pointer is
// held, and drawing it in the window through ImGui on the software renderer.
#include <benchmark/benchmark.h>
#include <epoxy/gl.h>

#include <memory>
#include <string>

#include "WindowedEngine.h"
#include "platform/core/Engine.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiOverlay.h"

namespace {

// `panels` panels of a rounded background, a button with an outlined label and a filled bar
// each: four elements per panel, spread over a 540 x 960 canvas.
void BuildMenu(engine::Engine& engine, int panels) {
    engine::Scene& scene = engine.activeScene();
    scene.CreateObject("EventSystem").AddComponent<engine::EventSystem>();
    engine::GameObject& root = scene.CreateObject("Canvas");
    root.AddComponent<engine::Canvas>();
    for (int i = 0; i < panels; ++i) {
        engine::GameObject& panel = scene.CreateObject("Panel", &root);
        auto& rect = panel.AddComponent<engine::RectTransform>();
        rect.sizeDelta = {240, 90};
        rect.anchoredPosition = {static_cast<float>(i % 2) * 260 - 130,
                                 static_cast<float>(i / 2 % 10) * 95 - 430};
        panel.AddComponent<engine::Image>().cornerRadius = 12;
        engine::GameObject& button = scene.CreateObject("Button", &panel);
        button.AddComponent<engine::RectTransform>().sizeDelta = {120, 50};
        button.AddComponent<engine::Image>();
        button.AddComponent<engine::Button>();
        engine::GameObject& label = scene.CreateObject("Label", &button);
        label.AddComponent<engine::RectTransform>().sizeDelta = {120, 50};
        auto& text = label.AddComponent<engine::Text>();
        text.text = "开始 " + std::to_string(i);
        text.alignment = engine::Text::Anchor::MiddleCenter;
        text.outlineWidth = 2;
        engine::GameObject& bar = scene.CreateObject("Bar", &panel);
        bar.AddComponent<engine::RectTransform>().sizeDelta = {200, 10};
        auto& fill = bar.AddComponent<engine::Image>();
        fill.type = engine::Image::Type::Filled;
        fill.fillAmount = 0.5f;
    }
}

// A headless frame with the pointer held and moving: layout, raycast and pointer events.
void BM_UiEventFrame(benchmark::State& state) {
    engine::Engine engine;
    BuildMenu(engine, static_cast<int>(state.range(0)));
    engine.pointer().Press({270, 480});
    engine.Step();
    float x = 0.0f;
    for (auto _ : state) {
        x = x > 500.0f ? 0.0f : x + 7.0f;
        engine.pointer().Move({x, 480});
        engine.Step();
    }
    state.SetItemsProcessed(state.iterations() * state.range(0) * 4);
}
BENCHMARK(BM_UiEventFrame)->Arg(10)->Arg(100)->Unit(benchmark::kMicrosecond);

// A windowed frame at 540 x 960 on the offscreen software renderer: the render system's clear,
// the canvas drawn by the UI overlay, the buffer swap, finished with glFinish.
void BM_UiDrawFrame(benchmark::State& state) {
    const auto engine = bench::WindowedEngine();
    engine::RenderSystem* renderer = bench::OpenWindow(*engine, state);
    if (!renderer) return;
    engine->AddSystem<engine::UiOverlay>(*engine, *engine->GetSystem<engine::Window>(), *renderer);
    BuildMenu(*engine, static_cast<int>(state.range(0)));
    engine->Step();  // the first frame rasterises the glyphs
    for (auto _ : state) {
        engine->Step();
        glFinish();
    }
}
BENCHMARK(BM_UiDrawFrame)->Arg(10)->Arg(100)->Unit(benchmark::kMillisecond);

}  // namespace
