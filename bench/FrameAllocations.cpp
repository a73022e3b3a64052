// Heap allocations per frame of a running world level, headless: the frame loop of a level should
// allocate next to nothing once it runs. Counts every operator new of the process; prints the
// figures for idle frames, for frames of the skin shop with two coin bursts flying (and their
// cost), for frames with taps and holds, then for the hero's hands on their own, which should
// allocate nothing at all.
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <new>
#include <string>

#include "app/GameStart.h"
#include "enemies/ScriptActivationRange.h"
#include "feedback/SoundManager.h"
#include "flow/GameManager.h"
#include "hero/HandAnimationManager.h"
#include "hero/Player.h"
#include "meta/CoinAnimation.h"
#include "platform/audio/AudioSource.h"
#include "platform/audio/SoundSynth.h"
#include "platform/core/Engine.h"
#include "platform/log/Log.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/render/Camera.h"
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

// The hero of the game's content alone over a street, with the scene's sound player: frames of
// the hands blending between shots from either hand, the hold and idle, throwing, walking (their
// footsteps), leaving the ground and landing (the jump sound, the wind) and turning after the
// camera. Answers the allocations per frame once the moves have each run once, and the footsteps
// heard meanwhile.
double MeasureHands(int frames, int& footsteps) {
    engine::Engine engine;
    engine.AddSystem<engine::PhysicsWorld>();
    auto& scenes = engine.AddSystem<engine::SceneManager>(engine, CONTENT_DIR);
    engine::Scene& scene = engine.activeScene();
    engine::GameObject& camera = scene.CreateObject("Main Camera");
    camera.SetTag("MainCamera");
    camera.AddComponent<engine::Camera>();
    engine::GameObject& street = scene.CreateObject("Street");
    street.transform().SetPosition({0.0f, -0.5f, 0.0f});
    street.AddComponent<engine::BoxCollider>().size = {400.0f, 1.0f, 400.0f};
    engine::GameObject& speaker = scene.CreateObject("Sound Manager");
    auto& sound = speaker.AddComponent<game::SoundManager>();
    sound.MainAudioSource_ = &speaker.AddComponent<engine::AudioSource>();
    sound.MainAudioSourceWind_ =
        &scene.CreateObject("Wind", &speaker).AddComponent<engine::AudioSource>();
    sound.Steps = engine::SynthesizePool(engine::SoundKind::Step, 4);
    sound.JumpSound = engine::SynthesizeClip(engine::SoundKind::Jump);
    std::string error;
    engine::GameObject* hero =
        scenes.Instantiate(engine::TemplateRef("Hero", scenes.content().Template("Hero", error)),
                           {0.0f, 1.6f, 0.0f}, glm::quat(1.0f, 0.0f, 0.0f, 0.0f));
    game::Player* player = hero ? hero->GetComponent<game::Player>() : nullptr;
    if (!player || !player->handAnimationManager || !player->cameraTarget) return -1.0;
    // The hero's search for enemies to wake is the level's, not the hands': it is measured there.
    if (auto* range = hero->GetComponent<game::ScriptActivationRange>()) engine.Destroy(*range);
    game::HandAnimationManager& hands = *player->handAnimationManager;
    engine::Transform& aim = player->cameraTarget->transform();

    const auto play = [&](int frame) {
        const int move = frame % 240;
        hands.RightShoot = move < 40;
        hands.LeftShoot = move >= 60 && move < 100;
        hands.Hold = move >= 120 && move < 160;
        hands.Idle = move >= 160;
        if (move == 140) hands.Trigger(game::animationTriggers::Throw);
        if (move == 200) hands.Trigger(game::animationTriggers::Change);
        // Walking along, off the ground for a stretch, and a quick look aside now and then.
        const float height = move >= 100 && move < 140 ? 6.0f : 1.6f;
        hero->transform().SetPosition({0.0f, height, 0.1f * static_cast<float>(frame)});
        aim.SetPosition(hero->transform().position() +
                        glm::vec3(move >= 180 && move < 200 ? 8.0f : 0.0f, 0.0f, 10.0f));
        engine.Step();
    };
    for (int frame = 0; frame < 300; ++frame)  // set up, and every move once
        play(frame);
    const long before = allocations;
    const int stepsBefore = sound.StepsIndex;
    for (int frame = 300; frame < 300 + frames; ++frame)
        play(frame);
    footsteps = sound.StepsIndex - stepsBefore;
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
    int footsteps = 0;
    const double hands = MeasureHands(kFrames, footsteps);
    std::printf(
        "the hero's hands alone, shooting, holding, throwing, walking, jumping, turning:\n"
        "  %.2f allocations per frame (%d footsteps heard)\n",
        hands, footsteps);
    return 0;
}
