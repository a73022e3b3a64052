// Heap allocations per frame of a running world level, headless: the frame loop of a level should
// allocate next to nothing once it runs. Counts every operator new of the process; prints the
// figures for idle frames and for frames with taps and holds.
#include <cstdio>
#include <cstdlib>
#include <new>
#include <string>

#include "app/GameStart.h"
#include "flow/GameManager.h"
#include "platform/core/Engine.h"
#include "platform/log/Log.h"
#include "platform/scene/SceneManager.h"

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
    if (game::GameManager* manager = game::GameManager::Instance.Get()) manager->start = true;
    std::printf("  playing, taps and holds:   %.2f allocations per frame\n",
                Measure(engine, kFrames, true));
    return 0;
}
