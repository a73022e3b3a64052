#pragma once

#include <vector>

#include "platform/core/Component.h"
#include "platform/core/GameObject.h"
#include "platform/core/Handle.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

namespace game {

class Arrow;

// The win panel's coin reward: pays the level's coins, counts them up, offers a multiplier
// through a rewarded advert (free on the first level), offers the revealed skin for an advert
// or 600 coins, then hands over to the chest (3 keys or more) or the cards.
class SkinPanel : public engine::Component {
  public:
    static inline engine::Handle<SkinPanel> Instance;

    std::vector<engine::Handle<engine::Image>> skins;  // show the skin being earned
    int cost = 600;
    engine::Handle<engine::GameObject> rewardPanel, boxPanel;  // the cards, the chest
    engine::Handle<engine::GameObject> rewardButton, rewardIcon;
    engine::Handle<engine::GameObject> getSkin;  // the claim part of the reveal
    engine::Handle<engine::GameObject> skinButton;
    engine::Handle<engine::Button> closeButton;
    engine::Handle<engine::Button> buyButton;  // child 0 its text, child 1 its icon
    engine::Handle<engine::GameObject> coinsAnimation;
    std::vector<engine::Handle<engine::GameObject>> uiElement;  // the multiplier area
    engine::Handle<Arrow> arrow;
    engine::Handle<engine::Text> coinText;
    engine::Handle<engine::Text> coinToAdd;  // the multiplied reward
    engine::Handle<engine::GameObject> coinPanel;
    int x = 0;  // the multiplier under the arrow this frame
    int _coinWeHave = 0;
    bool show = false;  // the coin area is active
    int _reward = 0;
    bool hide = false;
    int whatSkin = 0;
    bool _oneTime = false, _oneTime2 = false, _oneTime3 = false, _oneTime4 = false;

    void AddCoin(int coinToAdd);
    // The reveal's advert button.
    void Claim();
    // The reveal's buy button: 600 coins.
    void BuySkin();
    // The revealed skin is won: worn at once, and on to the next level.
    void Rewarded();
    // The multiplier button, once.
    void MoreCoins();
    void GetCoins();
    void NoThanks();
    void Hide();
    void HideNoAds();
    void Level1();
    void HideSkinPanel();

  protected:
    void OnCreate() override;
    void OnUpdate() override;

  private:
    // Shows the chest with three keys or more, else the cards.
    void ShowBonusGame();
    void HideRewardArea(bool multiplierToo);
    bool buyGreyed_ = false;
    int shownReward_ = -1, shownCount_ = -1;
};

}  // namespace game
