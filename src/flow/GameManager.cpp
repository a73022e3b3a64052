/*
 * Runs one level of a world scene from creation to the choice of the next scene, and in the start
 * scene drives the loading screen instead. Creation turns stored progress into one kept level
 * root; the start-up sequencer then switches the coin counter on, and each update counts coins and
 * polls the enemies. Winning or losing only sets flags and panels. AdsShowed does the advancing:
 * it writes the store keys and asks for a scene, whose own controller reads those keys at
 * creation. The store is therefore the only link between levels, and its writes must land before
 * the next scene is created.
 */
#include "flow/GameManager.h"

#include <algorithm>
#include <climits>
#include <cstdint>

#include "enemies/Boss.h"
#include "enemies/Enemy.h"
#include "feedback/HapticFeedback.h"
#include "flow/ScriptsSequenceOrder.h"
#include "hero/Player.h"
#include "platform/audio/AudioListener.h"
#include "platform/core/Engine.h"
#include "platform/log/Log.h"
#include "platform/math/Interpolation.h"
#include "platform/render/Camera.h"
#include "platform/scene/SceneManager.h"
#include "platform/scene/SceneOperation.h"
#include "platform/store/KeyValueStore.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "remote/ABTestHandler.h"
#include "remote/AirGameVersionManager.h"
#include "services/CountryCode.h"
#include "services/CrosspromoHandler.h"
#include "services/GameAnalyticsManager.h"
#include "services/StoreKeys.h"
#include "services/VexloRemoteConfig.h"
#include "services/Wallet.h"
#include "ui/TutorialHandler.h"
#include "ui/TutorialVedios.h"
#include "ui/UI.h"

namespace game {

using engine::Log;

namespace {

constexpr int kLevelCount = 5;
constexpr int kWorldCount = 8;
// One past kWorldCount, so RandomLevel cannot draw it, and LoadAsynchronusy treats a stored 9 as
// an interrupted visit.
constexpr int kSpecialWorld = 9;

// Level and world numbers come from the store and the scenes, so any int may arrive: sums are
// taken in 64 bits and held to the int range.
int Saturated(int64_t value) {
    return static_cast<int>(std::clamp<int64_t>(value, INT_MIN, INT_MAX));
}

// This and SetShown skip empty handles, so a scene may leave out a text or a panel.
void SetText(const engine::Handle<engine::Text>& text, int number) {
    if (text) text->text = std::to_string(number);
}

void SetShown(const engine::Handle<engine::GameObject>& panel, bool shown) {
    if (panel) panel->SetActive(shown);
}

}  // namespace

void GameManager::OnCreate() {
    engine::KeyValueStore& store = engine().store();
    if (startScene) IsFirstInitiateLoaded = true;
    // Set before the first MaxKey() call, since the number is part of the endless-mode keys: a
    // scene's own value would look up other keys and miss the saved state.
    rest = 32;
    Instance = this;
    // A Reread replaces the target with the balance; any other event adds its change. CountCoins
    // then walks the shown number towards this target.
    engine().State<Wallet::CoinsChanged>().Subscribe(
        *this, [this](Wallet::Counter counter, int balance, int change) {
            coinWeHaveSaved = counter == Wallet::Counter::Reread
                                  ? balance
                                  : Saturated(int64_t{coinWeHaveSaved} + change);
        });
    // Captures nothing and looks Instance up at each query, so the answer follows whichever
    // controller is current and is false when there is none.
    HapticFeedback::SetVibrationQuery([] {
        const GameManager* manager = Instance.Get();
        return manager && manager->vibration;
    });

    secondRound = store.GetInt("secondRound", 0) == 1;
    const int endless = store.GetInt(MaxKey(), 0);
    maxLevel = endless == 1;
    engine::AudioListener::SetVolume(store.GetFloat(storeKeys::kFX, 1.0f));

    // The visit flags are settled before the level is picked, because the reads below depend on
    // them. An ordinary world clears Visit, so only a special world, or the start scene with a
    // leftover flag, takes its level from "Level Visit".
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
        // The upper bound is excluded, so endless mode draws 2, 3 or 4; outside the first-time
        // experience of world 1 a 2 becomes 3 further down.
        level = engine().random().Range(2, 5);
    } else {
        level = store.GetInt("Level", 1);
    }
    // The start scene stands in no world: it must not overwrite the player's own.
    if (!startScene && store.GetInt("Visit", 0) == 0) store.SetInt("My World", world);

    bonus = level == kLevelCount;
    if (bonus && !startScene) {
        // The bonus level is seen wider.
        if (engine::Camera* camera = engine::Camera::Main(engine())) camera->fieldOfView = 55.0f;
    }
    // Replacements go in before the loop below, which keeps or destroys whatever root then stands
    // in each slot. A bonus root put in later would miss that choice.
    if (!startScene)
        ReplaceLevel(kLevelCount - 1, newBonusLevel,
                     VexloRemoteConfig::IsSwitchedOn("BonusLevels"));

    vibration = store.GetInt(storeKeys::kToggle, 1) == 1;
    level = std::clamp(level, 1, kLevelCount);
    // The delay puts the search after this method has finished choosing the level.
    Invoke("FindEnemies", 0.1f);

    if (!startScene) {
        const bool firstTimeLevels = VexloRemoteConfig::IsSwitchedOn("FTUE");
        // Level 2 is played only in world 1 with the first-time experience on. Elsewhere a stored
        // 2 plays as 3, so a world runs 1, 3, 4, 5. Only the member changes, not the store, and
        // NextLevel counts on from the member.
        if (level == 2 && !(firstTimeLevels && world == 1)) level = 3;
        if (world == 1) ReplaceLevel(0, newLevel1, firstTimeLevels);
    }
    // Levels count from 1 and slots from 0: level 3 keeps slot 2. Empty slots, such as those
    // ReplaceLevel adds when it grows the list, are skipped.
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

    // The start scene has no level to set up, so it registers nothing with the sequencer and looks
    // for no boss.
    if (startScene) return;
    if (ScriptsSequenceOrder* sequencer = ScriptsSequenceOrder::Instance.Get()) {
        // The action runs later, so it holds a handle and does nothing if this component is gone
        // by then.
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
    // An unwanted replacement is destroyed, or it would stay in the scene beside the authored
    // level.
    if (!replace) {
        if (keep) engine().Destroy(*keep);
        return;
    }
    // Without a replacement the authored level stays.
    if (!keep) return;
    if (index >= static_cast<int>(levels.size())) levels.resize(index + 1);
    // The comparison protects a replacement that already sits in its slot from being destroyed as
    // the old level.
    if (levels[index] && levels[index] != keep) engine().Destroy(*levels[index]);
    levels[index] = keep;
}

void GameManager::OnEnable() {
    engine::Handle<GameManager> self = this;
    versionSubscription_ =
        AirGameVersionManager::onAirGameVersionManagerFinishFetching.Subscribe([self] {
            if (self) self->LoadAsynchronusy();
        });
}

void GameManager::OnDisable() {
    AirGameVersionManager::onAirGameVersionManagerFinishFetching.Unsubscribe(versionSubscription_);
}

void GameManager::OnStart() {
    if (startScene) {
        // The world scene's controller takes the role once it is created.
        StartRoutine(LateLoadAsynchronusy());
        // From here until the world's controller registers, callers of Instance find none, and
        // InBonusLevel answers false.
        Instance = nullptr;
        isLoading = true;
        return;
    }
    // With the switches in the scene, the first-time experience adds a level to the world.
    if (ABTestHandler::Instance && VexloRemoteConfig::IsSwitchedOn("FTUE")) _maxLevel = 33;
    // SetupUi goes first because SetupLevel writes into the text handles it fetches. _maxLevel
    // must be settled by then too, as it is the number shown when endless mode has none stored.
    SetupUi();
    SetupLevel();
    ShowCrosspromo();
    RequestCountryCode();
}

void GameManager::GameStarted() {
    if (UI* ui = UI::Instance.Get()) {
        SetShown(ui->startPanel, false);
        SetShown(ui->shopPanel, false);
        SetShown(ui->gameplayPanel, true);
    }
    ShowGuides();
    if (level == 4) {
        Invoke("Go", 3.0f);
    } else {
        start = true;
    }
}

void GameManager::ShowGuides() const {
    const bool firstWorld = world == 1;
    if (const TutorialHandler* guide = TutorialHandler::Instance.Get()) {
        SetShown(guide->tutText, firstWorld);
        SetShown(guide->hand, firstWorld && level == 1);
    }
    if (const TutorialVedios* guide = TutorialVedios::Instance.Get()) {
        SetShown(guide->tutText, firstWorld);
        SetShown(guide->_hand, firstWorld);
    }
}

// The fallback for when the version event does not come. It waits in real time, so the time scale
// does not stretch it.
engine::Routine GameManager::LateLoadAsynchronusy() {
    co_await engine::WaitRealtime{5.0f};
    Log::Info("Late LoadAsynchronusy");
    LoadAsynchronusy();
}

void GameManager::LoadAsynchronusy() {
    // Both the version event and the 5 s fallback lead here; clearing the flag lets the first one
    // load and turns the other away.
    if (!IsFirstInitiateLoaded) return;
    Log::Info("LoadAsynchronusy Initiated");
    IsFirstInitiateLoaded = false;
    engine::KeyValueStore& store = engine().store();
    int world = store.GetInt("World", 1);
    if (world == kSpecialWorld || store.GetInt("VisitS", 0) == 1) {
        // A visit to a special world ended by closing the game: back to the player's own world.
        const int own = store.GetInt("My World", 0);
        Log::Info("Levels- {}", world);
        Log::Info("VisitS- {}", store.GetInt("VisitS", 0));
        Log::Info("My World- {}", own);
        // With "My World" at 3 the load goes to world 3; a stored 9 or more falls back to world 8.
        world = own < kSpecialWorld ? own : kWorldCount;
        store.SetInt("Visit", 0);
        // Creating an ordinary world resets Visit but not VisitS, so a flag left set would send
        // the next start through this branch again.
        store.SetInt("VisitS", 0);
        store.SetInt("Level Visit", 1);
    }
    engine::SceneManager* scenes = engine().GetSystem<engine::SceneManager>();
    if (!scenes) return;
    // Additive loading keeps the start scene, and with it the bar and this component, alive until
    // LoadingUpdate unloads it.
    operation = scenes->LoadSceneAsync(
        AirGameVersionManager::GetIndexCurrentGameVersionSceneByIndex(engine(), world),
        engine::LoadSceneMode::Additive);
    // The world is the active scene from its first frame: what its components make at the root
    // as they start (the aim cue's ring, the shop's picture rigs) stays when the start scene goes.
    if (operation) operation->becomesActive = true;
}

void GameManager::LoadingUpdate() {
    if (!operation) return;
    if (delayTime >= 1.0f) {
        // Cleared before the unload is requested, so OnUpdate stops coming here and the request is
        // made once.
        isLoading = false;
        if (engine::SceneManager* scenes = engine().GetSystem<engine::SceneManager>())
            scenes->UnloadSceneAsync(0);
        return;
    }
    // The bar's own colour is taken once, before the pulse below first overwrites it.
    if (loadingSlider && !cacheColor) {
        barColor = loadingSlider->color;
        barColor.a = 0.0f;
        cacheColor = true;
    }
    const float deltaTime = engine().time().deltaTime();
    // Three equal parts, each 0 to 1: scene load, start-up sequence and the closing second. With
    // 1, 1 and 0.25 the bar stands at 2.25 / 3 = 0.75 and the text at 75%.
    const float progress = (operation->progress() + ScriptsSequenceOrderTime + delayTime) / 3.0f;
    lastProgress = engine::Lerp(lastProgress, progress, deltaTime * 10.0f);
    // Makes the bar glow when progress jumps. At a delta of 0.02, a jump from 0 to 0.3 moves
    // lastProgress to 0.06; the gap of 0.24 decays to about 0.235, giving an alpha near 0.735. The
    // fill itself uses the unsmoothed progress.
    changeDelta = engine::Lerp(changeDelta + (progress - lastProgress), 0.0f, deltaTime);
    if (loadingSlider) {
        engine::Color color = barColor;
        color.a = changeDelta + 0.5f;
        loadingSlider->color = color;
        loadingSlider->fillAmount = progress;
    }
    if (loadingText)
        loadingText->text = fmt::format("{:02d}%", static_cast<int>(progress * 100.0f));
    if (!operation->isDone()) return;
    isLoadingDone = true;
    // Read only once the scene is loaded, when Instance can be the new world's sequencer. The
    // world needs one: the closing second starts only after its progress passes 0.95.
    if (const ScriptsSequenceOrder* sequencer = ScriptsSequenceOrder::Instance.Get())
        ScriptsSequenceOrderTime = sequencer->progress;
    if (ScriptsSequenceOrderTime <= 0.95f) return;
    delayTime = std::min(1.0f, delayTime + deltaTime);
    if (delayTime < 1.0f) return;
    // The full bar gets a frame of its own; the start scene goes at the next one.
    if (loadingSlider) loadingSlider->fillAmount = 1.0f;
    if (loadingText) loadingText->text = "100%";
}

void GameManager::OnUpdate() {
    if (startScene) {
        if (isLoading) LoadingUpdate();
        return;
    }
    CountCoins();
    timeCheck += engine().time().deltaTime();
    // Coins move every frame, but the enemy scan runs only about every 0.15 s.
    if (timeCheck <= 0.15f) return;
    timeCheck = 0.0f;
    CheckEnemies();
}

// The coin text is empty until StartLayer1 sets it, so nothing counts before then. A spend from
// 100 to 85 shows 90, 80, then 81 up to 85.
void GameManager::CountCoins() {
    if (!coin || coinWeHave == coinWeHaveSaved) return;
    // Counts up a coin a frame; a spend drops ten at a time and may dip below, then climbs back.
    coinWeHave = Saturated(int64_t{coinWeHave} + (coinWeHave < coinWeHaveSaved ? 1 : -10));
    coin->text = std::to_string(coinWeHave);
}

void GameManager::CheckEnemies() {
    // An enemy whose object is gone counts as killed, so destroyed enemies do not hold up the win
    // or the bar.
    const auto down = [](const engine::Handle<Enemy>& enemy) { return !enemy || enemy->killed; };
    // With no enemies found the all_of test is true, so the boss alone decides the fight.
    if (_boss && std::all_of(_enemies.begin(), _enemies.end(), down) && _boss->killed) IsWin();
    // `enemies` is only tested for being empty, which leaves the bar alone; the counting uses
    // `_enemies`, filled by FindEnemies. With 4 found and 1 standing the bar shows 1 - 1/4 = 0.75.
    if (enemies.empty()) return;
    _enemiesLeft = static_cast<float>(std::count_if(
        _enemies.begin(), _enemies.end(), [&](const auto& enemy) { return !down(enemy); }));
    // A level without enemies shows a full bar.
    const float fill = _enemies.empty() ? 1.0f : 1.0f - _enemiesLeft / _enemies.size();
    if (_sliderLevel) _sliderLevel->fillAmount = fill;
}

void GameManager::IsWin() {
    // A boss that falls after the hero has lost does not turn the loss into a win.
    if (lose || (_boss && !_boss->killed)) return;
    Win();
}

// The player gets `move` at once and `win` two seconds later through MovePlayer. No progress is
// stored here; that waits for AdsShowed.
void GameManager::Win() {
    win = true;
    if (UI* ui = UI::Instance.Get()) SetShown(ui->gameplayPanel, false);
    if (Player* player = Player::Instance.Get()) player->move = true;
    Invoke("MovePlayer", 2.0f);
}

void GameManager::MovePlayer() {
    if (Player* player = Player::Instance.Get()) player->win = true;
}

void GameManager::GameOver() {
    lose = true;
    if (UI* ui = UI::Instance.Get()) {
        SetShown(ui->gameOverPanel, true);
        SetShown(ui->gameplayPanel, false);
    }
    if (Player* player = Player::Instance.Get()) player->die = true;
    for (engine::GameObject* tutorial : engine().FindGameObjectsWithTag("Tutorial"))
        tutorial->SetActive(false);
    // Revive does not reset this flag, so a second defeat in the same scene shows the panel again
    // but sends no second record.
    if (sendEvent) return;
    sendEvent = true;
    Log::Info("send event fail {}", levelNum);
    GameAnalyticsManager::AddProgression({2, LevelName()});
}

void GameManager::Revive() {
    GameStarted();
    if (UI* ui = UI::Instance.Get()) SetShown(ui->gameOverPanel, false);
    lose = false;
}

void GameManager::SetupUi() {
    if (UI* ui = UI::Instance.Get()) {
        canvas = &ui->gameObject();
        _levelText = ui->thisLevelText;
        _nextLevelText = ui->nextLevelText;
        _sliderLevel = ui->levelSlider;
    }
    // This is the world the start scene will load at the next launch.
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
        // Four numbers per world, as level 2 is normally left out. World 2 starts at 4 * 2 - 3 =
        // 5: level 1 is 5, level 3 is 6, level 4 is 7 and level 5 is 8.
        const int64_t firstOfWorld = 4 * int64_t{world} - 3;
        levelNum = Saturated(level == 1 ? firstOfWorld : firstOfWorld + level - 2);
        SetText(_levelText, levelNum);
        SetText(_nextLevelText, Saturated(int64_t{levelNum} + 1));
    }
    if (worldObjects) worldObjects->SetActive(level != kLevelCount);
    GameAnalyticsManager::AddProgression({0, LevelName()});
}

void GameManager::ShowCrosspromo() {
    if (!CrosspromoHandler::Instance)
        CrosspromoHandler::Instance = engine().FindObjectOfType<CrosspromoHandler>();
    if (CrosspromoHandler* handler = CrosspromoHandler::Instance.Get()) handler->ShowCorsspromo();
}

void GameManager::RequestCountryCode() {
    engine::Handle<GameManager> self = this;
    // The `game::` prefix is needed: the bare name would find this member function instead of the
    // free one. The reply may come after the scene is gone, hence the handle.
    game::RequestCountryCode(engine(), [self](std::string code) {
        if (self) self->CountryCodeFetched(std::move(code));
    });
}

void GameManager::CountryCodeFetched(std::string code) {
    // Stored before the event is raised, so listeners can read the new code from the member.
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
    // Starts the shown number at the stored balance, so the counter does not climb from 0 when the
    // level opens.
    coinWeHave = engine().store().GetInt("Coin", 0);
    if (level == 2) StartRoutine(AppReveiw());
}

engine::Routine GameManager::AppReveiw() {
    // Two steps polled frame by frame: request, then launch. An error or a missing info ends it
    // quietly, and play goes on either way.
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
    // Finishing level 5 of the last world outside a visit turns endless mode on. The flag is
    // written before the test below, so this same call already goes to a random world.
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
        // Written after the load request, which works because the scene is replaced only at the
        // end of the frame.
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
        // The last level of a visit clears the visit keys and returns to the player's own world;
        // earlier ones only move "Level Visit" on.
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
        // Uses the level actually played: after 1 it stores 2, which the next scene usually plays
        // as 3, and after 3 it stores 4.
        store.SetInt("Level", level + 1);
        LoadWorld(world);
    }
}

// Changes no key, so the reloaded scene reads the same progress. In endless mode it draws its
// level anew.
void GameManager::RestartLevel() {
    if (engine().store().GetInt("Visit", 0) != 0) {
        LoadSceneByName(engine().store().GetString("SpecialWorld", ""), true);
    } else {
        LoadWorld(world);
    }
}

void GameManager::BackToWorld(int whatWorld) {
    // The load takes effect at the end of the frame, so the two writes that follow still reach the
    // new scene. ReDefiance relies on the same order.
    LoadWorld(whatWorld);
    engine().store().SetInt("Level", 1);
    engine().store().SetInt("Visit", 0);
}

void GameManager::ReDefiance(int worldSelected, bool newWorld) {
    engine::KeyValueStore& store = engine().store();
    LoadWorld(worldSelected);
    store.SetInt("Visit", 1);
    store.SetInt("Level", 1);
    // Leaves endless mode, so the chosen world starts from "Level" 1 and not from a random level.
    store.SetInt(MaxKey(), 0);
    if (newWorld) store.SetInt("My World", world);
}

void GameManager::PlaySpecialWorld(const std::string& PlaySceneName) {
    // The visit flags are not set here: the special scene's controller writes them at its
    // creation.
    engine().store().SetInt("Level Visit", 1);
    LoadSceneByName(PlaySceneName, false);
}

int GameManager::RandomLevel() {
    // Returns a world number from 1 to 8, which AdsShowed passes to LoadWorld.
    return engine().random().Range(1, kWorldCount + 1);
}

void GameManager::LoadWorld(int whatWorld) {
    engine::SceneManager* scenes = engine().GetSystem<engine::SceneManager>();
    if (!scenes) {
        Log::Error("GameManager: no scene manager; world {} is not loaded", whatWorld);
        return;
    }
    // World numbers are not build indices; the version manager maps one to the other for the
    // current game version.
    scenes->LoadScene(
        AirGameVersionManager::GetIndexCurrentGameVersionSceneByIndex(engine(), whatWorld));
}

void GameManager::LoadSceneByName(const std::string& name, bool async) {
    engine::SceneManager* scenes = engine().GetSystem<engine::SceneManager>();
    if (!scenes) {
        Log::Error("GameManager: no scene manager; scene {} is not loaded", name);
        return;
    }
    // The asynchronous form leaves the current scene up until the new one is ready.
    if (async) {
        scenes->LoadSceneAsync(name);
    } else {
        scenes->LoadScene(name);
    }
}

}  // namespace game
