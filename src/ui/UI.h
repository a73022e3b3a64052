#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Event.h"
#include "platform/core/GameObject.h"
#include "platform/core/Handle.h"
#include "platform/render/Material.h"
#include "platform/scene/TemplateRef.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

namespace game {

class Score;

// The HUD of a world scene: the panels it switches at the level's start and end, the elements
// other components drive, and the one place through which the win panel's reward buttons show
// a rewarded advert and hand out its reward.
class UI : public engine::Component {
  public:
    static inline engine::Handle<UI> Instance;

    engine::Handle<engine::GameObject> startPanel;
    engine::Handle<engine::GameObject> HandCamera;  // shows the hands over the end panels
    engine::Handle<engine::GameObject> shopPanel;   // its first child is the shop view
    engine::Handle<engine::GameObject> gameplayPanel;
    engine::Handle<engine::GameObject> winPanel;
    engine::Handle<engine::GameObject> gameOverPanel;
    engine::Handle<engine::GameObject> pausePanel;
    engine::Handle<engine::GameObject> settingPanel;
    engine::Handle<engine::GameObject> coinPanel;  // the win panel's coin reward area
    engine::Handle<engine::GameObject> noButton;   // the coin reward's no-thanks button
    engine::Handle<engine::GameObject> rewardPanel;
    engine::Handle<engine::GameObject> newsPanel;        // after a won boss level; may be absent
    engine::Handle<engine::GameObject> randomNewsPanel;  // the same in a second round
    engine::Handle<engine::GameObject> bossPanel;        // the boss warning banner
    engine::Handle<engine::GameObject> bossIconsPanel;
    engine::Handle<engine::GameObject> bossScrollPanel;
    engine::Handle<engine::GameObject> bossSliderPanel;  // the boss health bar, handed to the boss
    engine::Handle<engine::Image> bossSlider;
    engine::Handle<engine::GameObject> bossText;  // the boss hint, with two text children
    engine::Handle<engine::GameObject> vsPanel;   // the boss level's versus intro
    engine::Handle<engine::GameObject> levelPanel;
    engine::Handle<engine::GameObject> levelsPanel;  // the level dots
    engine::Handle<engine::GameObject> bonusText;    // the bonus level's banner
    engine::Handle<engine::GameObject> coins;
    engine::Handle<engine::Text> coinText;
    engine::Handle<engine::GameObject> coinsAnimation;
    engine::Handle<engine::Text> thisLevelText;
    engine::Handle<engine::Text> nextLevelText;
    engine::Handle<engine::Image> levelSlider;
    engine::Handle<engine::Text> time;        // seconds since the app started
    engine::Handle<engine::GameObject> keys;  // one child icon per key
    engine::Handle<Score> score;
    std::vector<engine::TemplateRef> deathEffect;  // handed out to enemies; the last never is
    // The web on a webbed enemy, one material per skin: the skin picked up, else the one worn.
    std::vector<std::shared_ptr<engine::Material>> webEnemy;

    std::vector<engine::Handle<engine::Image>> keysImage;
    bool bossLevel = false;
    int headshot = 0;   // enemy heads webbed in this level
    int getSkin = 0;    // the skin picked up in this level
    int coinToAdd = 0;  // the level's coin reward; the scene gives half of it
    // Which reward the next advert that starts grants; a failed advert leaves them raised.
    bool skinClaim = false;
    bool getMoreCoin = false;
    bool cardReward = false;
    int tab = 0;  // taps of the level-select shortcut
    engine::Event<> onUIStartFunctionFinished;
    // The cards panel's further card, granted by that panel.
    engine::Event<> onCardReward;

    // The start panel's play button; on the boss level the versus intro plays.
    void GameStarted();
    // The win panel's continue button and the game-over panel's restart button.
    void Next();
    void Restart();
    // The game-over panel's revive button: a rewarded advert, then the hero is back.
    void Revive();
    // The pause button and the pause panel's resume button: stops and restarts the game's time.
    void Pause();
    // The pause panel's settings button.
    void Setting();
    // Swaps the start menu and the shop view.
    void ShopPanel();
    // Three taps within a second open the level-select panel.
    void ShowLevelPanel();
    void Back() { tab = 0; }
    // The boss warning banner, gone 2 s later.
    void Boss();
    void BossBruteTutorial();
    void BossKilled(int boss);
    // White icons for the keys held, black for the rest.
    void Keys();
    // A rewarded advert for the reward whose flag the caller raised.
    void ShowRewardedAd(const std::string& reason);
    void GetReward();

  protected:
    void OnCreate() override { Instance = this; }
    void OnStart() override { SetupUI(); }
    void OnUpdate() override;

  private:
    void SetupUI();
};

}  // namespace game
