#include "flow/GameManager.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <climits>
#include <cstdint>

#include "enemies/Boss.h"
#include "enemies/Enemy.h"
#include "flow/ScriptsSequenceOrder.h"
#include "platform/audio/AudioListener.h"
#include "platform/core/Engine.h"
#include "platform/log/Log.h"
#include "platform/net/HttpClient.h"
#include "platform/render/Camera.h"
#include "platform/scene/SceneManager.h"
#include "platform/store/KeyValueStore.h"
#include "platform/ui/Text.h"
#include "remote/AirGameVersionManager.h"
#include "services/CrosspromoHandler.h"
#include "services/GameAnalyticsManager.h"
#include "services/Settings.h"
#include "services/VexloRemoteConfig.h"
#include "ui/UI.h"

namespace game {

using engine::Log;

namespace {

constexpr int kLevelCount = 5;
constexpr int kWorldCount = 8;

// Level and world numbers come from the store and the scenes, so any int may arrive: sums are
// taken in 64 bits and held to the int range.
int Saturated(int64_t value) {
    return static_cast<int>(std::clamp<int64_t>(value, INT_MIN, INT_MAX));
}

void SetText(const engine::Handle<engine::Text>& text, int number) {
    if (text) text->text = std::to_string(number);
}

}  // namespace

void GameManager::OnCreate() {
    engine::KeyValueStore& store = engine().store();
    if (startScene) IsFirstInitiateLoaded = true;
    rest = 32;
    Instance = this;

    secondRound = store.GetInt("secondRound", 0) == 1;
    const int endless = store.GetInt(MaxKey(), 0);
    maxLevel = endless == 1;
    engine::AudioListener::SetVolume(store.GetFloat("FX", 1.0f));

    if (IsInSpecialWorld) {
        store.SetInt("Visit", 1);
        store.SetInt("VisitS", 1);
        store.SetString("SpecialWorld", sceneName);
    } else if (!startScene) {
        store.SetInt("Visit", 0);
    }

    if (store.GetInt("Visit", 0) != 0) {
        level = store.GetInt("Level Visit", 1);
    } else if (endless != 0) {
        level = engine().random().Range(2, 5);
    } else {
        level = store.GetInt("Level", 1);
    }
    if (store.GetInt("Visit", 0) == 0) store.SetInt("My World", world);

    bonus = level == kLevelCount;
    if (bonus && !startScene) {
        // The bonus level is seen wider.
        if (engine::Camera* camera = engine::Camera::Main(engine())) camera->fieldOfView = 55.0f;
    }
    if (!startScene)
        ReplaceLevel(kLevelCount - 1, newBonusLevel,
                     VexloRemoteConfig::IsSwitchedOn("BonusLevels"));

    vibration = store.GetInt("Toggle", 1) == 1;
    level = std::clamp(level, 1, kLevelCount);
    Invoke("FindEnemies", 0.1f);

    if (!startScene) {
        const bool firstTimeLevels = VexloRemoteConfig::IsSwitchedOn("FTUE");
        if (level == 2 && !(firstTimeLevels && world == 1)) level = 3;
        if (world == 1) ReplaceLevel(0, newLevel1, firstTimeLevels);
    }
    for (int index = 0; index < static_cast<int>(levels.size()); ++index) {
        engine::GameObject* root = levels[index].Get();
        if (!root) continue;
        if (index == level - 1) {
            root->SetActive(true);
        } else {
            engine().Destroy(*root);
        }
    }

    _maxLevel = 32;
    engine().time().SetTargetFrameRate(60);
    engine().time().SetTimeScale(1.0f);

    if (startScene) return;
    if (ScriptsSequenceOrder* sequencer = ScriptsSequenceOrder::Instance.Get()) {
        engine::Handle<GameManager> self = this;
        sequencer->AddInvoke(
            [self] {
                if (self) self->StartLayer1();
            },
            gameObject(), 1);
    } else {
        Log::Error("GameManager: no start-up sequencer in the scene; StartLayer1 will not run");
    }
    _boss = engine().FindObjectOfType<Boss>();
}

void GameManager::ReplaceLevel(int index, const engine::Handle<engine::GameObject>& keep,
                               bool replace) {
    if (!replace) {
        if (keep) engine().Destroy(*keep);
        return;
    }
    // Without a replacement the authored level stays.
    if (!keep) return;
    if (index >= static_cast<int>(levels.size())) levels.resize(index + 1);
    if (levels[index] && levels[index] != keep) engine().Destroy(*levels[index]);
    levels[index] = keep;
}

void GameManager::OnStart() {
    // The start scene's first frame belongs to the loading screen.
    if (startScene) return;
    SetupUi();
    SetupLevel();
    ShowCrosspromo();
    RequestCountryCode();
}

void GameManager::SetupUi() {
    if (UI* ui = UI::Instance.Get()) {
        canvas = &ui->gameObject();
        _levelText = ui->thisLevelText;
        _nextLevelText = ui->nextLevelText;
        _sliderLevel = ui->levelSlider;
    }
    engine().store().SetInt("World", world);
    coinWeHaveSaved = engine().store().GetInt("Coin", 0);
}

void GameManager::SetupLevel() {
    engine::KeyValueStore& store = engine().store();
    if (store.GetInt(MaxKey(), 0) != 0) {
        const int shown = store.GetInt(LevelTextKey(), _maxLevel);
        SetText(_levelText, shown);
        SetText(_nextLevelText, Saturated(int64_t{shown} + 1));
    } else {
        const int64_t firstOfWorld = 4 * int64_t{world} - 3;
        levelNum = Saturated(level == 1 ? firstOfWorld : firstOfWorld + level - 2);
        SetText(_levelText, levelNum);
        SetText(_nextLevelText, Saturated(int64_t{levelNum} + 1));
    }
    if (worldObjects) worldObjects->SetActive(level != kLevelCount);
    GameAnalyticsManager::AddProgression({0, "Level " + std::to_string(levelNum) + "1"});
}

void GameManager::ShowCrosspromo() {
    if (!CrosspromoHandler::Instance)
        CrosspromoHandler::Instance = engine().FindObjectOfType<CrosspromoHandler>();
    if (CrosspromoHandler* handler = CrosspromoHandler::Instance.Get()) handler->ShowCorsspromo();
}

void GameManager::RequestCountryCode() {
    const std::string endpoint = Settings::Get("geolocationUrl");
    engine::HttpClient* http = engine().GetSystem<engine::HttpClient>();
    if (endpoint.empty() || !http) {
        Log::Warning("An error happened when trying to get country code : {}",
                     endpoint.empty() ? "no geolocation endpoint is set" : "no HTTP client");
        CountryCodeFetched("default");
        return;
    }
    engine::Handle<GameManager> self = this;
    http->Get(endpoint, [self](const engine::HttpClient::Response& response) {
        if (!self) return;
        std::string failure = response.error;
        if (response.ok) {
            const nlohmann::json answer = nlohmann::json::parse(response.body, nullptr, false);
            if (answer.is_object() && answer.contains("countryCode") &&
                answer["countryCode"].is_string()) {
                self->CountryCodeFetched(answer["countryCode"].get<std::string>());
                return;
            }
            failure = "the answer holds no text member countryCode";
        }
        Log::Warning("An error happened when trying to get country code : {}", failure);
        self->CountryCodeFetched("default");
    });
}

void GameManager::CountryCodeFetched(std::string code) {
    countryCode = std::move(code);
    onCountryCodeFetchResult.Raise();
}

void GameManager::FindEnemies() {
    _enemies.clear();
    for (Enemy* enemy : engine().FindObjectsOfType<Enemy>())
        _enemies.emplace_back(enemy);
}

void GameManager::StartLayer1() {
    if (UI* ui = UI::Instance.Get()) coin = ui->coinText;
    coinWeHave = engine().store().GetInt("Coin", 0);
    if (level != 2) return;
    try {
        StartRoutine(AppReveiw());
    } catch (...) {
        // The review prompt is optional: a failure to start it changes nothing.
    }
}

engine::Routine GameManager::AppReveiw() {
    std::shared_ptr<ReviewOperation> request = InAppReview::RequestReviewFlow();
    while (!request->isDone)
        co_await engine::NextFrame{};
    if (!request->error.empty() || !request->info) co_return;
    _playReviewInfo = request->info;
    std::shared_ptr<ReviewOperation> launch = InAppReview::LaunchReviewFlow(*_playReviewInfo);
    while (!launch->isDone)
        co_await engine::NextFrame{};
    _playReviewInfo.reset();
}

void GameManager::AdsShowed(bool won) {
    engine::KeyValueStore& store = engine().store();
    Log::Info("NEXT: MAXREST- {}", store.GetInt(MaxKey(), 0));
    Log::Info("NEXT: WORLD- {}", store.GetInt("World", 0));
    Log::Info("NEXT: LEVEL- {}", store.GetInt("Level", 0));
    if (!won) {
        RestartLevel();
        return;
    }
    if (level == kLevelCount &&
        world >= AirGameVersionManager::currentGameVersionScenesCount(engine()) - 1 &&
        store.GetInt("Visit", 0) == 0) {
        Log::Info("SPECIAL CONDITION");
        store.SetInt(MaxKey(), 1);
    }
    if (store.GetInt(MaxKey(), 0) != 0) {
        Log::Info("Random level");
        static const int kEndlessLevels[] = {1, 3, 4};
        store.SetInt("Level", kEndlessLevels[engine().random().Range(0, 3)]);
        LoadWorld(RandomLevel());
        store.SetInt(LevelTextKey(),
                     Saturated(int64_t{store.GetInt(LevelTextKey(), _maxLevel + 1)} + 1));
        return;
    }
    Log::Info("Next level");
    NextLevel();
}

void GameManager::NextLevel() {
    engine::KeyValueStore& store = engine().store();
    if (store.GetInt("Visit", 0) != 0) {
        if (level > 4) {
            Log::Info("Next level 5");
            store.SetInt("Visit", 0);
            store.SetInt("VisitS", 0);
            store.SetInt("Level Visit", 1);
            Log::Info("{}", store.GetInt("My World", 0));
            LoadWorld(store.GetInt("My World", 0));
        } else {
            store.SetInt("Level Visit", level + 1);
            if (store.GetInt("VisitS", 0) != 0) {
                Log::Info("Next level 4");
                LoadSceneByName(store.GetString("SpecialWorld", ""), true);
            } else {
                Log::Info("Next level 3");
                LoadWorld(world);
            }
        }
        return;
    }
    if (level > 4) {
        Log::Info("Next level 1");
        store.SetInt("Level", 1);
        LoadWorld(Saturated(int64_t{world} + 1));
    } else {
        Log::Info("Next level 2");
        store.SetInt("Level", level + 1);
        LoadWorld(world);
    }
}

void GameManager::RestartLevel() {
    if (engine().store().GetInt("Visit", 0) != 0) {
        LoadSceneByName(engine().store().GetString("SpecialWorld", ""), true);
    } else {
        LoadWorld(world);
    }
}

void GameManager::BackToWorld(int whatWorld) {
    LoadWorld(whatWorld);
    engine().store().SetInt("Level", 1);
    engine().store().SetInt("Visit", 0);
}

void GameManager::ReDefiance(int worldSelected, bool newWorld) {
    engine::KeyValueStore& store = engine().store();
    LoadWorld(worldSelected);
    store.SetInt("Visit", 1);
    store.SetInt("Level", 1);
    store.SetInt(MaxKey(), 0);
    if (newWorld) store.SetInt("My World", world);
}

void GameManager::PlaySpecialWorld(const std::string& PlaySceneName) {
    engine().store().SetInt("Level Visit", 1);
    LoadSceneByName(PlaySceneName, false);
}

int GameManager::RandomLevel() {
    return engine().random().Range(1, kWorldCount + 1);
}

void GameManager::LoadWorld(int whatWorld) {
    engine::SceneManager* scenes = engine().GetSystem<engine::SceneManager>();
    if (!scenes) {
        Log::Error("GameManager: no scene manager; world {} is not loaded", whatWorld);
        return;
    }
    scenes->LoadScene(
        AirGameVersionManager::GetIndexCurrentGameVersionSceneByIndex(engine(), whatWorld));
}

void GameManager::LoadSceneByName(const std::string& name, bool async) {
    engine::SceneManager* scenes = engine().GetSystem<engine::SceneManager>();
    if (!scenes) {
        Log::Error("GameManager: no scene manager; scene {} is not loaded", name);
        return;
    }
    if (async) {
        scenes->LoadSceneAsync(name);
    } else {
        scenes->LoadScene(name);
    }
}

}  // namespace game
