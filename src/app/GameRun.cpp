#include "app/GameRun.h"

#include <charconv>
#include <chrono>
#include <filesystem>
#include <iostream>
#include <memory>

#include "app/AutoPlayBot.h"
#include "app/GameStart.h"
#include "app/Scenario.h"
#include "app/StateDump.h"
#ifdef __EMSCRIPTEN__
#include "app/WebPage.h"
#endif
#include "enemies/EnemyLayers.h"
#include "platform/audio/AudioSystem.h"
#include "platform/core/Engine.h"
#include "platform/haptics/Haptics.h"
#include "platform/log/Log.h"
#include "platform/net/HttpClient.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/render/RasterizerThreads.h"
#include "platform/render/RenderFeatures.h"
#include "platform/render/RenderSystem.h"
#include "platform/scene/SceneManager.h"
#include "platform/tween/TweenSystem.h"
#include "platform/ui/TextTable.h"
#include "platform/ui/UiOverlay.h"
#include "platform/window/Window.h"
#include "services/EventLog.h"
#include "services/RemoteValuesSource.h"
#include "services/Settings.h"
#include "ui/AccessibilityPanel.h"

namespace app {

using engine::Log;

namespace {

// The window, audio, haptics, renderer and UI overlay; null when the window or its GL context
// cannot be had (logged by the window and the renderer).
engine::RenderSystem* AddWindowSystems(engine::Engine& engine, const engine::WindowOptions& options,
                                       bool pinCores) {
    auto& window = engine.AddSystem<engine::Window>(engine, options);
    if (!window.isOpen()) return nullptr;
    engine.AddSystem<engine::AudioSystem>(true);
    engine.AddSystem<engine::Haptics>(true);
    auto& renderer = engine.AddSystem<engine::RenderSystem>(engine, window);
    if (!renderer.ready()) return nullptr;
    if (const int pinned = pinCores ? engine::PinRasterizerThreads() : 0)
        Log::Info("Render: the software rasterizer's {} threads each keep to a core", pinned);
    engine.AddSystem<engine::UiOverlay>(engine, window, renderer);
    return &renderer;
}

// Logs the time from start-up to the first frame drawn: the first scene is built at the end of
// the first frame, just before it is drawn.
class FirstFrameTimer final : public engine::EngineSystem {
  public:
    using Clock = std::chrono::steady_clock;
    explicit FirstFrameTimer(Clock::time_point start) : start_(start) {}
    void Render() override {
        if (logged_) return;
        logged_ = true;
        Log::Info("First frame drawn {:.3f} s after start-up",
                  std::chrono::duration<double>(Clock::now() - start_).count());
    }

  private:
    Clock::time_point start_;
    bool logged_ = false;
};

// Whether the file an option writes can go to `path`: its folder exists and it is not a folder
// itself. Logged when not.
bool CanWrite(const char* option, const std::string& path) {
    std::error_code error;
    const std::filesystem::path folder = std::filesystem::path(path).parent_path();
    if (!folder.empty() && !std::filesystem::is_directory(folder, error)) {
        Log::Error("{} {}: there is no folder {}", option, path, folder.string());
        return false;
    }
    if (std::filesystem::is_directory(path, error)) {
        Log::Error("{} {}: is a folder, not a file", option, path);
        return false;
    }
    return true;
}

uint32_t SeedFromClock() {
    const auto ticks = std::chrono::system_clock::now().time_since_epoch().count();
    return static_cast<uint32_t>(ticks ^ (ticks >> 32));
}

// "WIDTHxHEIGHT", both whole numbers from 1, and nothing else.
bool ReadWindowSize(const std::string& text, engine::WindowOptions& window) {
    const char* end = text.data() + text.size();
    const auto [afterWidth, widthError] = std::from_chars(text.data(), end, window.width);
    if (widthError != std::errc() || afterWidth == end || *afterWidth != 'x') return false;
    const auto [afterHeight, heightError] = std::from_chars(afterWidth + 1, end, window.height);
    return heightError == std::errc() && afterHeight == end && window.width > 0 &&
           window.height > 0;
}

// The mistakes on the command line a run is refused for before it starts (logged); reads the
// window size.
bool Usable(const GameRun& run, engine::WindowOptions& window) {
    if (run.dataDir.empty()) {
        Log::Error(
            "--data-dir: the data folder's name is empty (without --data-dir, HOME gives it)");
        return false;
    }
    if (run.headless && !run.screenshot.empty()) {
        Log::Error("--screenshot needs a window: a headless run draws nothing");
        return false;
    }
    if (!run.headless && !ReadWindowSize(run.windowSize, window)) {
        Log::Error("--window wants WIDTHxHEIGHT, such as 540x960, not \"{}\"", run.windowSize);
        return false;
    }
    if (!run.utc.empty() && !engine::UtcClock::Parse(run.utc)) {
        Log::Error("--utc wants a UTC moment such as 2027-01-03T12:00:00Z, not \"{}\"", run.utc);
        return false;
    }
    for (const std::string& seed : run.storeSeeds)
        if (!ParseStoreSeed(seed)) return false;
    for (const std::string& seed : run.remoteSeeds)
        if (!ParseRemoteSeed(seed)) return false;
    return (run.dumpPath.empty() || CanWrite("--dump", run.dumpPath)) &&
           (run.screenshot.empty() || CanWrite("--screenshot", run.screenshot));
}

// The quality the user's settings name; else, in a played window, the one a warm-up of the first
// frames picks, stored for the next start. Screenshot runs keep medium, so their picture repeats.
void ApplyRenderQuality(engine::RenderSystem& renderer, const GameRun& run) {
    const std::string saved = game::Settings::Get("renderQuality");
    if (auto quality = engine::RenderQualityFromName(saved)) return renderer.SetQuality(*quality);
    if (!saved.empty()) {
        engine::Log::Error("Settings: renderQuality \"{}\" is not low, medium or high", saved);
    }
    // The page's bot keeps medium too, so its frame times compare with the desktop's.
    if (!run.screenshot.empty() || (kWebPage && run.bot)) return;
    renderer.WarmUpQuality(
        1.0f / 60.0f, [path = run.dataDir + "/settings.json"](engine::RenderQuality quality) {
            game::Settings::Store(path, "renderQuality",
                                  std::string(engine::RenderQualityName(quality)));
        });
}

// How long a fetch waits for the remote values URL: "remoteValuesTimeoutSeconds", 0.5 to 4 s
// (the start scene stops waiting for the fetch at 5 s), 3 s by default.
float RemoteValuesTimeout() {
    return game::Settings::GetNumberBetween("remoteValuesTimeoutSeconds", 0.5f, 4.0f, 3.0f);
}

// The offline stand-ins of the outside services that live with the engine: the event log and
// the remote values' file and URL, both in or named by the data folder's files; and the
// renderer's switchable features.
void AddServicesSystems(engine::Engine& engine, const std::string& dataDir) {
    engine.AddSystem<game::EventLog>(dataDir + "/events.jsonl");
    engine.AddSystem<game::RemoteValuesSource>(engine, dataDir + "/remote-values.json",
                                               game::Settings::Get("remoteValuesUrl"),
                                               RemoteValuesTimeout());
    engine.AddSystem<engine::RenderFeatures>();
}

}  // namespace

RunLog::RunLog(const std::string& dataDir) {
    Log::OpenFile(dataDir + "/webhero.log", kRunsKept);
}

RunLog::~RunLog() {
    Log::CloseFile();
}

bool StartGame(engine::Engine& engine, const GameRun& run, Scenario scenario) {
    game::Settings::Load(run.contentDir + "/settings.json", run.dataDir + "/settings.json");
    if (auto now = engine::UtcClock::Parse(run.utc)) engine.utc().Set(*now);
    engine.AddSystem<engine::TweenSystem>(engine);
    engine.AddSystem<engine::HttpClient>();
    AddServicesSystems(engine, run.dataDir);
    game::IgnoreLiveEnemyPartCollisions(engine.AddSystem<engine::PhysicsWorld>());
    RegisterGameComponents(run.contentDir);
    engine.AddSystem<engine::SceneManager>(engine, run.contentDir);
    engine.AddSystem<Scenario>(std::move(scenario)).Attach(engine);
    for (const std::string& seed : run.storeSeeds)
        SeedStoreValue(engine, seed);
    for (const std::string& seed : run.remoteSeeds)
        SeedRemoteValue(seed);
    engine.AddSystem<engine::TextTable>(run.contentDir + "/texts.json");
    game::AccessibilityPanel::ApplyStoredChoices(engine);
    return OpenFirstScene(engine, run.scene);
}

PlayingRun::PlayingRun(const GameRun& run) : run_(run), log_(run.dataDir), engine_(Config(run)) {}

engine::EngineConfig PlayingRun::Config(const GameRun& run) {
    engine::EngineConfig config;
    config.storePath = run.dataDir + "/store.db";
    config.headless = run.headless;
    // The page's bot keeps the fixed clock, so its levels play frame for frame as headless ones.
    const bool fixedClock = run.fixedClock || !run.screenshot.empty() || (kWebPage && run.bot);
    const bool playedWindow = !run.headless && !fixedClock;
    if (playedWindow) config.clock = std::make_unique<engine::RealClock>();
    // A played window draws differently each start; the fixed clock repeats exactly.
    config.randomSeed = run.seed.value_or(playedWindow ? SeedFromClock() : 1u);
    Log::Info("Random seed {} (--seed {} plays it again)", config.randomSeed, config.randomSeed);
    return config;
}

int PlayingRun::Start(Scenario scenario, const engine::WindowOptions& windowOptions) {
    renderer_ = run_.headless ? nullptr : AddWindowSystems(engine_, windowOptions, run_.pinCores);
    if (!run_.headless && !renderer_) return 1;
    if (renderer_)
        renderer_->screenshotFolder =
            run_.screenshotFolder.empty() ? run_.dataDir + "/screenshots" : run_.screenshotFolder;
    if (!StartGame(engine_, run_, std::move(scenario))) {
        const auto* scenes = engine_.GetSystem<engine::SceneManager>();
        const bool unknownName = !run_.scene.empty() && !scenes->FindBuildScene(run_.scene);
        return unknownName ? kUsageError : 1;
    }
    if (renderer_) ApplyRenderQuality(*renderer_, run_);
    engine_.AddSystem<FirstFrameTimer>(started_);
    if (run_.bot)
        bot_ = &engine_.AddSystem<AutoPlayBot>(engine_, run_.botLevels, run_.botRetries,
                                               run_.botTakesBossOffer);
    return 0;
}

void PlayingRun::Play() {
    if (bot_ && run_.frames < 0 && run_.headless) {
        // Every level it cannot win within its time is lost, so the run always ends.
        const long plays = long{run_.botLevels} * (run_.botRetries + 1);
        engine_.Run(static_cast<long>(plays * (AutoPlayBot::levelSeconds + 10.0f) * 60));
    } else if (run_.frames < 0) {
        engine_.RunUntilQuit();
    } else if (renderer_ && !run_.screenshot.empty()) {
        engine_.Run(run_.frames - 1);
        // Written during the last frame's drawing, below.
        bool written = false;
        renderer_->RequestScreenshot(run_.screenshot, [&written](bool ok) { written = ok; });
        engine_.Run(1);
        pictureWritten_ = written;
    } else {
        engine_.Run(run_.frames);
    }
}

bool PlayingRun::StepFrame() {
    if (engine_.quitRequested() || (run_.frames >= 0 && engine_.time().frameCount() >= run_.frames))
        return false;
    engine_.Step();
    return true;
}

int PlayingRun::Finish() {
    std::cout << "webhero: ran " << engine_.time().frameCount() << " frames ("
              << engine_.time().time() << " s of game time)" << std::endl;
    if (!run_.screenshot.empty() && !pictureWritten_) {
        Log::Error("--screenshot {}: the picture could not be written", run_.screenshot);
        return 1;
    }
    const Scenario& played = *engine_.GetSystem<Scenario>();
    if (!run_.dumpPath.empty() && !WriteStateDump(engine_, played.dumpedObjects(), run_.dumpPath))
        return 1;
    if (const int failed = engine_.GetSystem<engine::SceneManager>()->failedLoads()) {
        Log::Error("{} scene load(s) failed: the run did not play what it was asked to", failed);
        return 1;
    }
    return bot_ && !bot_->wonAll() ? 1 : 0;
}

int RunGame(const GameRun& run) {
    engine::WindowOptions windowOptions;
    if (!Usable(run, windowOptions)) return kUsageError;
    std::optional<Scenario> scenario =
        run.scriptPath.empty() ? Scenario() : Scenario::Load(run.scriptPath);
    if (!scenario) return kUsageError;
    if (run.contentDir.empty()) {
        Log::Error(
            "--content: no content beside the executable nor in its installed share folder; "
            "name the folder with --content");
        return 1;
    }
    auto playing = std::make_unique<PlayingRun>(run);
    if (const int failed = playing->Start(std::move(*scenario), windowOptions)) return failed;
#ifdef __EMSCRIPTEN__
    // The page's animation frames run the frames from here on.
    PlayInPage(std::move(playing));
    return 0;
#else
    playing->Play();
    return playing->Finish();
#endif
}

}  // namespace app
