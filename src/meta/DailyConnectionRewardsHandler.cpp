/*
 * Keeps a calendar of daily rewards in the key-value store and shows it as a row of buttons.
 * Initialize compares the clock with the stored start of the day and then keeps the calendar,
 * moves it on by one day or begins a new one. Three stored values belong together: the days with
 * their claimed flags, the start of the current day and the index of the day reached. A button
 * press goes through ClaimReward, which checks the day, and Claim, which marks, saves and pays it.
 * Changes to the day list must be followed by Store, and by RefreshButtons if they are to show.
 */
#include "meta/DailyConnectionRewardsHandler.h"

#include <chrono>
#include <string>

#include "flow/GameManager.h"
#include "meta/CoinAnimation.h"
#include "meta/Shop.h"
#include "meta/SkinLocks.h"
#include "meta/SkinMaterial.h"
#include "platform/animation/Animator.h"
#include "platform/core/Engine.h"
#include "platform/log/Log.h"
#include "platform/store/KeyValueStore.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "services/Wallet.h"
#include "ui/UI.h"

namespace game {

namespace {

using Moment = engine::UtcClock::Moment;

constexpr char kCalendarKey[] = "DCRJSON";
// Whether this key exists decides if there is a calendar to load at all.
constexpr char kDayStartKey[] = "DCRSetTime";
constexpr char kActiveIndexKey[] = "ActiveIndex";
constexpr auto kDay = std::chrono::hours(24);
// Turns a skin number into a shop page: skin 9 is on page 9 / 4 = 2, counted from 0.
constexpr int kSkinsPerPage = 4;
constexpr int kFirstWorldSkins = 8;  // skins 0–7
constexpr int kBuiltSkin = 4;        // a skin day's stand-in until the day is reached

// Days count from 0, so days 3, 7, 11 and so on are skin days.
bool IsSkinDay(int day) {
    return day % 4 == 3;
}

// The coins grow with the day number, skin days included in the count: 100, 200, 300, a skin, then
// 500.
std::vector<DailyConnectionReward> FreshCalendar() {
    std::vector<DailyConnectionReward> days;
    for (int day = 0; day < kCalendarDays; ++day) {
        days.push_back(
            IsSkinDay(day)
                ? DailyConnectionReward{false, DailyConnectionRewardType::Skin, kBuiltSkin}
                : DailyConnectionReward{false, DailyConnectionRewardType::Coins, 100 * (day + 1)});
    }
    return days;
}

// The picture of a day button: placed, scaled and coloured, with its label.
void ShowPicture(engine::GameObject& picture, const Picture& look, float scale, glm::vec2 at) {
    if (auto* image = picture.GetComponent<engine::Image>()) look.ShowOn(*image);
    picture.transform().SetLocalScale(glm::vec3(scale, scale, 1.0f));
    if (auto* rect = picture.GetComponent<engine::RectTransform>()) rect->anchoredPosition = at;
}

void SetText(engine::GameObject& holder, const std::string& text) {
    if (auto* label = holder.GetComponent<engine::Text>(); label && label->text != text)
        label->text = text;
}

}  // namespace

void DailyConnectionRewardsHandler::Initialize() {
    // The list is rebuilt from the children, so a second call does not add the same buttons twice.
    buttons.clear();
    if (buttonsRoot) {
        for (const auto& child : buttonsRoot->children())
            buttons.emplace_back(child->GetComponent<engine::Button>());
    }
    engine::KeyValueStore& store = engine().store();
    Moment dayStart{};
    if (!store.HasKey(kDayStartKey)) {
        NewCalendar(false);
    } else if (!LoadCalendar(dayStart)) {
        engine::Log::Error("Daily rewards: the stored calendar is damaged; a new one starts today");
        // Nothing usable was loaded, so there are no earlier rewards to pay first.
        NewCalendar(false);
    } else if (activeIndex == kCalendarDays - 1) {
        // The last day has no next one to move to, so the calendar begins again, and rewards left
        // unclaimed are paid before it is replaced. Catching this case here also keeps the
        // increment further down within the list.
        NewCalendar(true);
    } else {
        const Moment now = engine().utc().Now();
        const auto elapsed = now - dayStart;
        if (elapsed < decltype(elapsed)::zero()) {
            // The clock went back: today goes on from now rather than until the clock catches up.
            engine::Log::Warning(
                "Daily rewards: the clock is behind the day's start; the day starts again now");
            // Only the start time changes; the day reached and its claimed flags stay as they
            // were.
            StoreDayStart(now);
            RefreshButtons();
        } else if (elapsed >= 2 * kDay) {
            // Two full days without a visit break the row: the calendar starts from its first day
            // and unclaimed rewards are dropped.
            NewCalendar(false);
        } else if (elapsed >= kDay) {
            // Moves the start by exactly 24 hours rather than to the present, so a late visit does
            // not push the next day back. A day begun at 10:00 and followed by a visit 29 hours
            // later starts again at 10:00, and the next one is 19 hours away.
            StoreDayStart(dayStart + kDay);
            ++activeIndex;
            store.SetInt(kActiveIndexKey, activeIndex);
            // The skin is drawn on the day it is reached, so skins unlocked since the calendar was
            // made are taken into account.
            if (IsSkinDay(activeIndex))
                dailyConnectionRewards[static_cast<std::size_t>(activeIndex)].reward =
                    RandomLockedSkin();
            Store();
            RefreshButtons();
            ShowPopupOnDelay();
        } else {
            // Still the same day: the buttons are brought up to date, but the popup does not open
            // by itself.
            RefreshButtons();
        }
    }
    if (dcrButton) dcrButton->gameObject().SetActive(true);
}

// Reads all three values and checks them before assigning any, so a failure leaves the members and
// `dayStart` as they were. An index outside the calendar counts as damage too.
bool DailyConnectionRewardsHandler::LoadCalendar(Moment& dayStart) {
    const engine::KeyValueStore& store = engine().store();
    const auto start = engine::UtcClock::Parse(store.GetString(kDayStartKey));
    auto days = DailyConnectionRewardsFromJson(store.GetString(kCalendarKey));
    const int index = store.GetInt(kActiveIndexKey, 0);
    if (!start || !days || index < 0 || index >= kCalendarDays) return false;
    dayStart = *start;
    dailyConnectionRewards = std::move(*days);
    activeIndex = index;
    for (const DailyConnectionReward& day : dailyConnectionRewards)
        engine::Log::Info("{} {}", DailyConnectionRewardTypeName(day.type), day.reward);
    return true;
}

// With `claimFirst` the old calendar's unclaimed days are paid before the new one takes its place.
// That has to happen before the list is overwritten below, since Claim reads its rewards from the
// list.
void DailyConnectionRewardsHandler::NewCalendar(bool claimFirst) {
    engine::KeyValueStore& store = engine().store();
    StoreDayStart(engine().utc().Now());
    if (claimFirst) {
        for (int day = 0; day < static_cast<int>(dailyConnectionRewards.size()); ++day)
            if (!dailyConnectionRewards[static_cast<std::size_t>(day)].isClaimed) Claim(day, false);
    }
    activeIndex = 0;
    store.SetInt(kActiveIndexKey, 0);
    dailyConnectionRewards = FreshCalendar();
    for (const DailyConnectionReward& day : dailyConnectionRewards) {
        if (day.type == DailyConnectionRewardType::Skin) engine::Log::Info("Skin index");
        engine::Log::Info("{} {}", DailyConnectionRewardTypeName(day.type), day.reward);
    }
    Store();
    RefreshButtons();
    ShowPopupOnDelay();
}

// Days before the active one can still be claimed as long as the calendar lasts; missing the
// button on its own day loses nothing by itself.
void DailyConnectionRewardsHandler::ClaimReward(int index) {
    // Only a day reached and not yet paid: a button pressed twice, or a future one, pays nothing.
    if (index < 0 || index > activeIndex ||
        index >= static_cast<int>(dailyConnectionRewards.size()) ||
        dailyConnectionRewards[static_cast<std::size_t>(index)].isClaimed)
        return;
    Claim(index, true);
}

// Expects an index already checked by the caller. The reference into the list stays valid
// throughout, because neither Store nor RefreshButtons changes the list.
void DailyConnectionRewardsHandler::Claim(int index, bool shownToThePlayer) {
    DailyConnectionReward& day = dailyConnectionRewards[static_cast<std::size_t>(index)];
    // Marked and saved before anything is paid, so a further press is turned away by ClaimReward.
    day.isClaimed = true;
    Store();
    RefreshButtons();
    if (day.type == DailyConnectionRewardType::Skin) {
        // With a shop present the unlock goes through it; otherwise the lock is opened directly in
        // the store, so the skin is not lost.
        if (Shop* shop = Shop::Instance.Get()) {
            shop->UnlockSkin(day.reward);
        } else {
            SkinLocks::Unlock(engine().store(), day.reward);
        }
        // A reset's leftovers are paid quietly: the shop opens only for the day the player chose.
        if (!shownToThePlayer) return;
        // The popup closes before the shop opens, and the shop then turns to the page that holds
        // the skin.
        HidePopup();
        if (UI* ui = UI::Instance.Get()) ui->ShopPanel();
        if (SkinsScrollPanel* pages = skinPanel.Get()) pages->GoToIndex(day.reward / kSkinsPerPage);
        return;
    }
    Wallet::CreditCoins(engine().store(), day.reward, Wallet::Counter::Shift);
    // Leftovers paid during a reset credit the coins without the burst.
    if (!shownToThePlayer) return;
    if (CoinAnimation* burst = CoinAnimation::Instance.Get()) burst->GetCoin();
    Invoke("HideCoin", 1.0f);
}

// Saves the days only. The index and the start time have keys of their own and are written where
// they change.
void DailyConnectionRewardsHandler::Store() {
    engine().store().SetString(kCalendarKey, DailyConnectionRewardsToJson(dailyConnectionRewards));
}

void DailyConnectionRewardsHandler::StoreDayStart(Moment dayStart) {
    engine().store().SetString(kDayStartKey, engine::UtcClock::Format(dayStart));
}

// Paints the buttons in three states: a future day is greyed out, a reached day shows its reward
// and can be pressed, and a claimed day keeps its reward but cannot. It stops at the shorter of
// the two lists, so spare buttons or days are ignored.
void DailyConnectionRewardsHandler::RefreshButtons() {
    SkinMaterial* looks = SkinMaterial::Instance.Get();
    for (std::size_t i = 0; i < buttons.size() && i < dailyConnectionRewards.size(); ++i) {
        const DailyConnectionReward& day = dailyConnectionRewards[i];
        const bool skin = day.type == DailyConnectionRewardType::Skin;
        engine::Log::Info("Type {}", DailyConnectionRewardTypeName(day.type));
        engine::Log::Info("{}", skin ? "Skin" : "Coins");
        engine::Button* button = buttons[i].Get();
        if (!button) continue;
        engine::GameObject& object = button->gameObject();
        // The button's children are found by position: 1 is the picture, 2 the text and 3 the
        // highlight. Reordering them in the scene breaks this.
        engine::GameObject* picture = object.child(1);
        engine::GameObject* text = object.child(2);
        const int at = static_cast<int>(i);
        if (engine::GameObject* highlight = object.child(3))
            highlight->SetActive(at == activeIndex);
        if (auto* pulse = object.GetComponent<engine::Animator>())
            pulse->SetEnabled(at == activeIndex);
        auto* background = object.GetComponent<engine::Image>();
        if (at > activeIndex) {
            button->interactable = false;
            if (background) background->color = disabledSprite.color;
            if (picture) ShowPicture(*picture, questionBoxInactiveSprite, 1.2f, {0.0f, -19.0f});
            if (text) SetText(*text, "");
            continue;
        }
        if (skin) {
            // Without a SkinMaterial the picture falls back to plain white.
            Picture look{looks ? looks->Swatch(day.reward) : engine::Color{1, 1, 1, 1}, "皮肤"};
            if (picture) ShowPicture(*picture, look, 1.1f, {0.0f, -17.0f});
            if (text) SetText(*text, "");
        } else {
            if (picture) ShowPicture(*picture, coinActiveSprite, 0.9f, {0.0f, 0.0f});
            if (text) SetText(*text, std::to_string(day.reward));
        }
        button->interactable = !day.isClaimed;
        if (background)
            background->color = (day.isClaimed ? claimedSprite : toBeClaimedSprite).color;
    }
}

// In world 1 the draw covers skins 0 to 7; in other worlds, or with no manager, it goes up to and
// including `kCalendarSkinLimit`.
int DailyConnectionRewardsHandler::RandomLockedSkin() {
    const GameManager* manager = GameManager::Instance.Get();
    const int count = manager && manager->world == 1 ? kFirstWorldSkins : kCalendarSkinLimit + 1;
    std::vector<int> locked;
    for (int skin = 0; skin < count; ++skin)
        if (IsSkinLocked(skin)) locked.push_back(skin);
    // With nothing left to unlock any skin in the range is drawn, so the day still holds a valid
    // skin number.
    if (locked.empty()) return engine().random().Range(0, count);
    return locked[static_cast<std::size_t>(
        engine().random().Range(0, static_cast<int>(locked.size())))];
}

bool DailyConnectionRewardsHandler::IsSkinLocked(int skinIndex) {
    return !SkinLocks::IsUnlocked(engine().store(), skinIndex);
}

// The name given here must match the method below, as must "HideCoin" in Claim.
void DailyConnectionRewardsHandler::ShowPopupOnDelay() {
    Invoke("ShowPopup", 0.3f);
}

void DailyConnectionRewardsHandler::ShowPopup() {
    SetShown(popup, true);
    SetShown(popupBack, true);
}

void DailyConnectionRewardsHandler::HidePopup() {
    SetShown(popup, false);
    SetShown(popupBack, false);
}

// Ends the coin effect one second after a claim, provided the UI is still there.
void DailyConnectionRewardsHandler::HideCoin() {
    if (UI* ui = UI::Instance.Get()) SetShown(ui->coinsAnimation, false);
}

}  // namespace game
