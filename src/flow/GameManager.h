#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/core/Color.h"
#include "platform/core/Component.h"
#include "platform/core/Event.h"
#include "platform/core/GameObject.h"
#include "platform/core/Handle.h"
#include "platform/core/Routine.h"
#include "services/InAppReview.h"

namespace engine {
class Image;
class SceneOperation;
class Text;
}  // namespace engine

namespace game {

class Boss;
class Enemy;

// The level controller of a scene. At creation it reads the saved progress, picks one of the
// world's five levels, keeps that level's root and destroys the others; after a level it
// decides what to load next. Progress lives only in the persistent store.
class GameManager : public engine::Component {
  public:
    static inline engine::Handle<GameManager> Instance;

    bool startScene = false;
    int level = 1;
    int world = 1;
    std::vector<engine::Handle<engine::GameObject>> levels;  // five level roots
    engine::Handle<engine::GameObject> newLevel1;
    engine::Handle<engine::GameObject> newBonusLevel;
    bool IsInSpecialWorld = false;
    std::vector<engine::Handle<engine::GameObject>> enemies;
    std::vector<engine::Handle<Enemy>> _enemies;
    bool lose = false;
    bool start = false;
    bool winGame = false;
    bool win = false;
    engine::Handle<Boss> _boss;
    bool bonus = false;
    // Whether the running level is the bonus level; false with no level controller.
    static bool InBonusLevel() { return Instance && Instance->bonus; }
    int _maxLevel = 32;
    engine::Handle<engine::GameObject> canvas;
    engine::Handle<engine::Text> _levelText;
    engine::Handle<engine::Text> _nextLevelText;
    engine::Handle<engine::Image> _sliderLevel;
    float _enemiesLeft = 0.0f;
    int rest = 32;
    engine::Handle<engine::Text> coin;
    int coinWeHave = 0;
    int coinWeHaveSaved = 0;
    engine::Handle<engine::GameObject> worldObjects;
    bool vibration = false;
    bool maxLevel = false;
    bool secondRound = false;
    int levelNum = 0;
    std::string sceneName;
    std::string countryCode = "NoCountry";
    engine::Event<> onCountryCodeFetchResult;
    bool IsFirstInitiateLoaded = false;
    std::optional<ReviewInfo> _playReviewInfo;
    float timeCheck = 0.0f;
    bool sendEvent = false;
    // The start scene's loading screen.
    engine::Handle<engine::Image> loadingSlider;
    engine::Handle<engine::Text> loadingText;
    std::shared_ptr<engine::SceneOperation> operation;
    bool isLoading = false, isLoadingDone = false;
    bool cacheColor = false;
    engine::Color barColor;
    float changeDelta = 0.0f;
    float lastProgress = 0.0f;
    float ScriptsSequenceOrderTime = 0.0f;  // the new world's start-up progress, 0..1
    float delayTime = 0.0f;                 // grace once that start-up is nearly done

    int getCurrentLevelIndex() const { return level; }

    // The play button: the HUD switches to play and the level starts (the boss level after
    // its 3 s versus intro).
    void GameStarted();
    void Go() { start = true; }
    // A boss fight ends: won once the boss (if any) is down and the hero is alive.
    void IsWin();
    void Win();
    void MovePlayer();
    // The hero died (or a hostage was killed): the game-over panel, and its Fail record once.
    void GameOver();
    void Revive();
    // The win panel's continue button.
    void Next() { AdsShowed(true); }
    // "Level " + the level's number + the digit 1, as analytics names levels.
    std::string LevelName() const { return "Level " + std::to_string(levelNum) + "1"; }

    // The advance after a level: the next level, the next world, the own world after a visit,
    // or a random level once every world is done.
    void AdsShowed(bool win);
    void NextLevel();
    void RestartLevel();
    void Restart() { RestartLevel(); }
    void BackToWorld(int whatWorld);
    void ReDefiance(int worldSelected, bool newWorld);
    void PlaySpecialWorld(const std::string& PlaySceneName);
    int RandomLevel();

    // The start scene loads the saved world behind its loading bar, once: when the game version
    // is known, or 5 s after start.
    void LoadAsynchronusy();
    void LoadingUpdate();
    void StartLayer1();
    void FindEnemies();

    // Keys of endless mode: "Max" and "LevelText" followed by `rest`.
    std::string MaxKey() const { return "Max" + std::to_string(rest); }
    std::string LevelTextKey() const { return "LevelText" + std::to_string(rest); }

  protected:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnStart() override;
    void OnUpdate() override;

  private:
    // The guides' text and hand show in world 1 only (the hand of the first guide in level 1).
    void ShowGuides() const;
    void CountCoins();
    void CheckEnemies();
    void SetupUi();
    void SetupLevel();
    void ShowCrosspromo();
    void RequestCountryCode();
    void CountryCodeFetched(std::string code);
    engine::Routine AppReveiw();
    engine::Routine LateLoadAsynchronusy();
    // Keeps `keep` in place of `levels[index]`, or destroys `keep` when it is not wanted.
    void ReplaceLevel(int index, const engine::Handle<engine::GameObject>& keep, bool replace);
    void LoadWorld(int whatWorld);
    void LoadSceneByName(const std::string& name, bool async);

    int versionSubscription_ = 0;
};

}  // namespace game
