#include "app/GameRun.h"

#include <charconv>
#include <chrono>
#include <filesystem>
#include <iostream>
#include <memory>

#include "app/AutoPlayBot.h"
#include "app/GameStart.h"
#include "app/RunRecorder.h"
#include "app/Scenario.h"
#include "app/StateDump.h"
#include "app/SteppedClock.h"
#ifdef __EMSCRIPTEN__
#include "app/WebPage.h"
#endif
#include "enemies/EnemyLayers.h"
#include "platform/audio/AudioSystem.h"
#include "platform/core/Engine.h"
#include "platform/file/FileReading.h"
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
#include "services/StoreKeys.h"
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
    // The error_code overloads make a failed lookup answer false instead of throwing. A bare name
    // such as "dump.json" has an empty parent path and skips the folder check, while
    // "out/dump.json" needs "out" to exist.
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
// A replay takes its remote values from the recording alone.
void AddServicesSystems(engine::Engine& engine, const GameRun& run) {
    engine.AddSystem<game::EventLog>(run.dataDir + "/events.jsonl");
    const bool replay = !run.replayPath.empty();
    engine.AddSystem<game::RemoteValuesSource>(
        engine, replay ? std::string() : RemoteValuesFile(run.dataDir),
        game::Settings::Get("remoteValuesUrl"), RemoteValuesTimeout());
    engine.AddSystem<engine::RenderFeatures>();
}

// The settings that change what happens in play (adverts, consent, the services' start), which
// a recording keeps; never an address, a key or a token.
constexpr std::string_view kPlaySettings[] = {"rewardedAdAvailable", "rewardedAdSeconds",
                                              "preBiddingAvailable", "consentState",
                                              "usePublisherGdpr",    "useMax"};

// What a replay takes from its recording where the command line leaves it open.
void TakeRecordedStart(GameRun& run, const Scenario& scenario) {
    const Scenario::Start& start = scenario.start();
    if (!run.seed) run.seed = start.seed;
    if (run.utc.empty()) run.utc = start.utc;
    if (run.scene.empty()) run.scene = start.scene;
    if (start.window)
        run.windowSize =
            std::to_string(start.window->width) + "x" + std::to_string(start.window->height);
    if (!run.replayPath.empty()) {
        run.offline = true;
        if (run.frames < 0) run.frames = std::max(scenario.lastFrame(), 1L);
    }
}

void SeedStoreValues(engine::Engine& engine, const Scenario::StoreValues& values) {
    for (const auto& [key, value] : values) {
        std::visit(
            [&, &key = key](const auto& held) {
                using T = std::decay_t<decltype(held)>;
                if constexpr (std::is_same_v<T, int>) {
                    engine.store().SetInt(key, held);
                } else if constexpr (std::is_same_v<T, float>) {
                    engine.store().SetFloat(key, held);
                } else {
                    engine.store().SetString(key, held);
                }
            },
            value);
    }
}

}  // namespace

RunLog::RunLog(const std::string& dataDir) {
    Log::OpenFile(dataDir + "/webhero.log", kRunsKept);
}

RunLog::~RunLog() {
    Log::CloseFile();
}

std::string RemoteValuesFile(const std::string& dataDir) {
    return dataDir + "/remote-values.json";
}

bool StartGame(engine::Engine& engine, const GameRun& run, Scenario scenario) {
    game::Settings::Load(run.contentDir + "/settings.json", run.dataDir + "/settings.json");
    const Scenario::Start& start = scenario.start();
    for (const auto& [key, value] : start.settings)
        game::Settings::Set(key, value);
    if (run.offline) {
        game::Settings::Set("remoteValuesUrl", "");
        game::Settings::Set("geolocationUrl", "");
    }
    if (auto now = engine::UtcClock::Parse(run.utc)) engine.utc().Set(*now);
    if (start.window && engine.headless()) engine.screen() = *start.window;
    engine.AddSystem<engine::TweenSystem>(engine);
    engine.AddSystem<engine::HttpClient>();
    AddServicesSystems(engine, run);
    game::IgnoreLiveEnemyPartCollisions(engine.AddSystem<engine::PhysicsWorld>());
    RegisterGameComponents(run.contentDir);
    engine.AddSystem<engine::SceneManager>(engine, run.contentDir);
    if (start.store) SeedStoreValues(engine, *start.store);
    for (const auto& [key, value] : start.remote)
        game::VexloRemoteConfig::SetFetchedValue(key, value);
    engine.AddSystem<Scenario>(std::move(scenario)).Attach(engine);
    for (const std::string& seed : run.storeSeeds)
        SeedStoreValue(engine, seed);
    for (const std::string& seed : run.remoteSeeds)
        SeedRemoteValue(seed);
    engine.AddSystem<engine::TextTable>(run.contentDir + "/texts.json");
    game::AccessibilityPanel::ApplyStoredChoices(engine);
    return OpenFirstScene(engine, run.scene);
}

PlayingRun::PlayingRun(const GameRun& run, const Scenario& scenario)
    : run_(run), log_(run.dataDir), engine_(Config(scenario)) {}

engine::EngineConfig PlayingRun::Config(const Scenario& scenario) {
    GameRun& run = run_;
    engine::EngineConfig config;
    const bool replay = !run.replayPath.empty();
    // A replay starts on the recording's store and leaves the saved progress alone.
    if (!replay) config.storePath = run.dataDir + "/store.db";
    config.headless = run.headless;
    if (replay) config.playerWatches = scenario.start().window.has_value();
    // The page's bot keeps the fixed clock, so its levels play frame for frame as headless ones.
    const bool fixedClock =
        run.fixedClock || !run.screenshot.empty() || (kWebPage && run.bot) || replay;
    const bool playedWindow = !run.headless && !fixedClock;
    // A played window's frame steps are kept for a recording; a replay plays them again.
    if (playedWindow)
        config.clock = kWebPage
                           ? std::unique_ptr<engine::Clock>(std::make_unique<engine::RealClock>())
                           : SteppedClock::OnWallClock();
    else if (!scenario.clockSteps().empty())
        config.clock = SteppedClock::Replaying(scenario.clockSteps());
    // A played window draws differently each start; the fixed clock repeats exactly.
    config.randomSeed = run.seed.value_or(playedWindow ? SeedFromClock() : 1u);
    run.seed = config.randomSeed;
    Log::Info("Random seed {} (--seed {} plays it again)", config.randomSeed, config.randomSeed);
    return config;
}

int PlayingRun::Start(Scenario scenario, const engine::WindowOptions& windowOptions) {
    renderer_ = run_.headless ? nullptr : AddWindowSystems(engine_, windowOptions, run_.pinCores);
    if (!run_.headless && !renderer_) return 1;
    if (renderer_)
        renderer_->screenshotFolder =
            run_.screenshotFolder.empty() ? run_.dataDir + "/screenshots" : run_.screenshotFolder;
    // A run recorded from its start asks no URL, so that its replay is exact.
    const bool switchOn = engine_.store().GetInt(game::storeKeys::kRecordRuns, 0) == 1;
    if (run_.replayPath.empty() && (!run_.recordPath.empty() || (RecordsWindow() && switchOn)))
        run_.offline = true;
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
    if (auto* window = engine_.GetSystem<engine::Window>())
        window->playerInput = run_.replayPath.empty();
    AddRecorder();
    return 0;
}

bool PlayingRun::RecordsWindow() const {
    return !run_.headless && run_.screenshot.empty() && run_.replayPath.empty() && !kWebPage;
}

void PlayingRun::AddRecorder() {
    if (!run_.replayPath.empty() || (run_.recordPath.empty() && !RecordsWindow())) return;
    // "Now" runs on with the frames from here, so the replay sees the same moments.
    if (!engine_.utc().isSet()) engine_.utc().Set(engine_.utc().Now());
    Scenario::Start start;
    start.seed = run_.seed;
    start.utc = engine::UtcClock::Format(engine_.utc().Now());
    start.scene = run_.scene;
    if (!run_.headless) start.window = engine_.screen();
    start.store =
        Scenario::StoreValues(engine_.store().values().begin(), engine_.store().values().end());
    // The remote values in force before the fetch: the data folder's file, then the seeds.
    std::string error;
    if (auto text = engine::ReadRegularFile(RemoteValuesFile(run_.dataDir), error,
                                            game::RemoteValuesSource::kMaxBytes))
        start.remote = game::RemoteValuesSource::Parse(*text, "remote-values.json");
    for (const std::string& seed : run_.remoteSeeds)
        if (auto value = ParseRemoteSeed(seed)) start.remote[value->first] = value->second;
    for (const std::string_view key : kPlaySettings)
        if (std::string value = game::Settings::Get(key); !value.empty())
            start.settings[std::string(key)] = value;
    if (!run_.offline && (!game::Settings::Get("remoteValuesUrl").empty() ||
                          !game::Settings::Get("geolocationUrl").empty()))
        Log::Warning(
            "Recording: this run asks the remote values or geolocation URL, whose answer comes "
            "at a frame a replay cannot repeat; record from the start (--record, or the settings "
            "panel's switch) for an exact replay");
    Scenario& played = *engine_.GetSystem<Scenario>();
    // A recording names the objects its dumps show; a run that names none shows the level and
    // the hero.
    if (played.dumpedObjects().empty()) {
        played.AddDumpedObject("GameManager");
        played.AddDumpedObject("Player");
    }
    const auto* clock = dynamic_cast<const SteppedClock*>(&engine_.clock());
    recorder_ =
        &engine_.AddSystem<RunRecorder>(engine_, std::move(start), played.dumpedObjects(), clock);
    if (!run_.recordPath.empty()) {
        recorder_->Save(run_.recordPath);
    } else {
        recorder_->windowFolder = run_.dataDir + "/recordings";
    }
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
    if (recorder_) recorder_->Stop();
    const Scenario& played = *engine_.GetSystem<Scenario>();
    if (!run_.dumpPath.empty() && !WriteStateDump(engine_, played.dumpedObjects(), run_.dumpPath))
        return 1;
    if (const int failed = engine_.GetSystem<engine::SceneManager>()->failedLoads()) {
        Log::Error("{} scene load(s) failed: the run did not play what it was asked to", failed);
        return 1;
    }
    return bot_ && !bot_->wonAll() ? 1 : 0;
}

int RunGame(const GameRun& given) {
    GameRun run = given;
    const bool replay = !run.replayPath.empty();
    if (replay && (!run.scriptPath.empty() || run.bot || !run.recordPath.empty())) {
        Log::Error("--replay plays the recorded pointer: it takes no --script, --bot or --record");
        return kUsageError;
    }
    std::optional<Scenario> scenario =
        replay ? Scenario::Load(run.replayPath, true)
               : (run.scriptPath.empty() ? Scenario() : Scenario::Load(run.scriptPath));
    if (!scenario) return kUsageError;
    TakeRecordedStart(run, *scenario);
    engine::WindowOptions windowOptions;
    if (!Usable(run, windowOptions)) return kUsageError;
    if (!run.recordPath.empty() && !CanWrite("--record", run.recordPath)) return kUsageError;
    if (run.contentDir.empty()) {
        Log::Error(
            "--content: no content beside the executable nor in its installed share folder; "
            "name the folder with --content");
        return 1;
    }
    auto playing = std::make_unique<PlayingRun>(run, *scenario);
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
