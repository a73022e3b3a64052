// Heap allocations per frame of a running world level, headless: the frame loop of a level should
// allocate next to nothing once it runs. Counts every operator new of the process; prints the
// figures for idle frames, for frames of the skin shop with two coin bursts flying (and their
// cost), and for frames with taps and holds.
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <new>
#include <string>

#include "app/GameStart.h"
#include "flow/GameManager.h"
#include "meta/CoinAnimation.h"
#include "platform/core/Engine.h"
#include "platform/log/Log.h"
#include "platform/scene/SceneManager.h"
#include "ui/UI.h"

namespace {

long allocations = 0;

void* Allocate(std::size_t size) {
    ++allocations;
    if (void* block = std::malloc(size ? size : 1)) return block;
    throw std::bad_alloc();
}

// Allocations per frame over `frames` frames, pressing and releasing as a player would.
double Measure(engine::Engine& engine, int frames, bool withInput) {
    const long before = allocations;
    for (int frame = 0; frame < frames; ++frame) {
        // A tap every 12 frames, a 40-frame hold every 120.
        if (withInput && (frame % 120 == 0 || (frame % 12 == 0 && frame % 120 > 40)))
            engine.pointer().Press({270, 480});
        if (withInput && (frame % 120 == 40 || (frame % 12 == 2 && frame % 120 > 40)))
            engine.pointer().Release({270, 480});
        engine.Step();
    }
    return static_cast<double>(allocations - before) / frames;
}

// The shop open and paging, with two coin bursts started at two touches and flying to the counter.
void MeasureShop(engine::Engine& engine, int frames) {
    game::UI* ui = game::UI::Instance.Get();
    game::CoinAnimation* coins = game::CoinAnimation::Instance.Get();
    if (!ui || !coins) {
        std::printf("  shop: the scene has no HUD or coin burst\n");
        return;
    }
    ui->ShopPanel();
    engine.Run(60);  // opened, its pages slid into place
    for (const glm::vec2 touch : {glm::vec2(120, 300), glm::vec2(420, 520)}) {
        engine.pointer().Move(touch);
        engine.Step();
        coins->GetCoin();
    }
    const long before = allocations;
    const auto start = std::chrono::steady_clock::now();
    engine.Run(frames);
    const double seconds =
        std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    std::printf("  shop open, two coin bursts: %.2f allocations per frame, %.1f us per frame\n",
                static_cast<double>(allocations - before) / frames, seconds * 1e6 / frames);
    ui->ShopPanel();
}

}  // namespace

void* operator new(std::size_t size) {
    return Allocate(size);
}
void* operator new[](std::size_t size) {
    return Allocate(size);
}
void operator delete(void* block) noexcept {
    std::free(block);
}
void operator delete[](void* block) noexcept {
    std::free(block);
}
void operator delete(void* block, std::size_t) noexcept {
    std::free(block);
}
void operator delete[](void* block, std::size_t) noexcept {
    std::free(block);
}

int main(int argc, char** argv) {
    const std::string world = argc > 1 ? argv[1] : "World3V1";
    constexpr int kFrames = 600;
    app::RegisterGameComponents(CONTENT_DIR);
    engine::Log::SetEnabled(false);  // what a level logs is not what is measured
    engine::Engine engine;
    engine.AddSystem<engine::SceneManager>(engine, CONTENT_DIR).LoadScene(world);
    engine.Run(120);  // built, started, the first frame's set-up and its routines done
    std::printf("%s, headless, %d frames each:\n", world.c_str(), kFrames);
    std::printf("  waiting for the first tap: %.2f allocations per frame\n",
                Measure(engine, kFrames, false));
    MeasureShop(engine, 60);  // the bursts fly for about a second
    if (game::GameManager* manager = game::GameManager::Instance.Get()) manager->start = true;
    std::printf("  playing, taps and holds:   %.2f allocations per frame\n",
                Measure(engine, kFrames, true));
    return 0;
}
