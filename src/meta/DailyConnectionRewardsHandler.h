#pragma once

#include <vector>

#include "daily/DailyConnectionReward.h"
#include "meta/Picture.h"
#include "meta/SkinsScrollPanel.h"
#include "platform/core/Component.h"
#include "platform/core/GameObject.h"
#include "platform/core/Handle.h"
#include "platform/core/UtcClock.h"
#include "platform/ui/Button.h"

namespace game {

// The login calendar: twelve days of coins (100 × the day's number) and, every fourth day, a skin
// drawn among the locked ones when that day is reached. A start one to two days after the stored
// day start moves on one day and shows the popup; two days or more start a new calendar, and so
// does the start after the last day, which first pays whatever was left unclaimed. The remote
// switch "DailyConnectionRewards" enables the component; disabled, nothing of it shows.
class DailyConnectionRewardsHandler : public engine::Component {
  public:
    static inline engine::Handle<DailyConnectionRewardsHandler> Instance;

    engine::Handle<engine::Button> dcrButton;  // reopens the popup
    engine::Handle<engine::GameObject> popup, popupBack;
    // Parent of the twelve day buttons: child 1 of a button is its picture, child 2 its text,
    // child 3 its highlight.
    engine::Handle<engine::GameObject> buttonsRoot;
    std::vector<engine::Handle<engine::Button>> buttons;
    std::vector<DailyConnectionReward> dailyConnectionRewards;
    engine::Handle<SkinsScrollPanel> skinPanel;  // the shop's pages
    // Backgrounds of a claimed, a claimable and a future day (their colours), and the pictures
    // of a future day and of a coin day. A skin day shows the skin's own colour.
    Picture claimedSprite, toBeClaimedSprite, disabledSprite;
    Picture questionBoxInactiveSprite, coinActiveSprite;
    int activeIndex = 0;  // today, 0–11

    void Initialize();
    // A day button: pays a reached day once.
    void ClaimReward(int index);
    void ShowPopup();
    void HidePopup();
    void ShowPopupOnDelay();
    void HideCoin();
    // A locked skin of 0–7 in world 1, 0–20 later; any of them when none is locked.
    int RandomLockedSkin();
    bool IsSkinLocked(int skinIndex);

  protected:
    void OnCreate() override { Instance = this; }
    void OnStart() override { Initialize(); }

  private:
    // Replaces the calendar by a fresh one from today; `claimFirst` pays the old one's leftovers.
    void NewCalendar(bool claimFirst);
    // The stored calendar, or nothing when any part of it is damaged.
    bool LoadCalendar(engine::UtcClock::Moment& dayStart);
    void Claim(int index, bool shownToThePlayer);
    void Store();
    void StoreDayStart(engine::UtcClock::Moment dayStart);
    void RefreshButtons();
};

}  // namespace game
