/*
 * Sets the panels to their starting state once, then lets button handlers and other components
 * switch them. Panel visibility doubles as state: Pause and ShopPanel read which panel is shown to
 * decide the direction of the swap. For adverts, a caller raises a reward flag, ShowRewardedAd
 * starts the advert, and its callback reaches GetReward, which grants what is flagged and lowers
 * the flags.
 */
#include "ui/UI.h"

#include <cmath>

#include <fmt/format.h>

#include "enemies/Boss.h"
#include "flow/GameManager.h"
#include "hero/Player.h"
#include "meta/BossPanel.h"
#include "meta/SkinFirstTimeHandler.h"
#include "meta/SkinPanel.h"
#include "platform/core/Engine.h"
#include "platform/store/KeyValueStore.h"
#include "remote/ABTestHandler.h"
#include "services/GameAnalyticsManager.h"
#include "services/VexloMax.h"
#include "ui/TutorialVedios.h"
#include "ui/VsBar.h"

namespace game {

namespace {

// Shown when the advert starts, failed to show when none was ready; the later "success" of a
// watched advert is no failure.
void ReportAdvert(const std::string& status) {
    if (status != "succeeded" && status != "fail") return;
    if (GameAnalyticsManager* analytics = GameAnalyticsManager::Instance.Get())
        analytics->PushAdEvent(status == "succeeded" ? AdAction::Shown : AdAction::FailedToShow,
                               AdType::RewardedVideo);
}

}  // namespace

void UI::SetupUI() {
    SetShown(newsPanel, false);
    SetShown(startPanel, true);
    SetShown(winPanel, false);
    SetShown(shopPanel, true);
    for (const auto& hidden : {HandCamera, pausePanel, bossIconsPanel, rewardPanel, bossScrollPanel,
                               gameplayPanel, vsPanel, settingPanel, bossPanel})
        SetShown(hidden, false);
    SetShown(coins, true);
    SetShown(bossSliderPanel, false);
    bossLevel = engine().FindObjectOfType<game::Boss>() != nullptr;
    // Doubles the scene's value in place, 25 becoming 50, so SetupUI must run only once per scene
    // load.
    coinToAdd *= 2;
    getSkin = 0;
    SetShown(noButton, false);
    // Listeners find the panels above already in their starting state and may change them. The
    // bonus text, level dots and key icons are set afterwards and would overwrite a listener's
    // change.
    onUIStartFunctionFinished.Raise();
    const bool bonus = GameManager::InBonusLevel();
    SetShown(bonusText, bonus);
    SetShown(levelsPanel, !bonus);
    keysImage.clear();
    if (keys) {
        // A child without an image still takes a slot, so an icon's index stays equal to its child
        // position; Keys skips the empty ones.
        for (const auto& icon : keys->children())
            keysImage.emplace_back(icon->GetComponent<engine::Image>());
    }
    Keys();
}

void UI::OnUpdate() {
    const GameManager* manager = GameManager::Instance.Get();
    // Repeated every frame, so the button stays hidden in the first level even if something else
    // shows it.
    if (manager && manager->world == 1 && manager->level == 1) SetShown(noButton, false);
    if (Shown(winPanel)) SetShown(gameplayPanel, false);
    // Pads to two digits: 7.4 s gives " 07" and 125 s gives " 125". Unscaled time keeps counting
    // during a pause.
    if (time) time->text = fmt::format(" {:02}", std::lround(engine().time().unscaledTime()));
    // Development aid on a desktop: W wins the level at once.
    if (engine().keyboard().held('w')) {
        if (Player* player = Player::Instance.Get()) player->RealWin();
    }
}

void UI::Keys() {
    const int held = engine().store().GetInt("Key", 0);
    for (size_t i = 0; i < keysImage.size(); ++i) {
        if (!keysImage[i]) continue;
        // Icons fill from the first: with 2 keys held and 3 icons, indices 0 and 1 turn white and
        // index 2 black.
        const bool owned = static_cast<int>(i) + 1 <= held;
        keysImage[i]->color = owned ? engine::Color{1, 1, 1, 1} : engine::Color{0, 0, 0, 1};
    }
}

void UI::GameStarted() {
    GameManager* manager = GameManager::Instance.Get();
    if (!manager) return;
    manager->GameStarted();
    // The clip guide opens in any level that has one; only the versus intro below depends on level
    // 4.
    if (TutorialVedios* guide = TutorialVedios::Instance.Get()) guide->show();
    if (manager->level != 4 || !vsPanel) return;
    vsPanel->SetActive(true);
    if (VsBar* intro = vsPanel->GetComponent<VsBar>()) intro->LevelStart();
}

void UI::Next() {
    if (GameManager* manager = GameManager::Instance.Get()) manager->Next();
}

void UI::Restart() {
    if (GameManager* manager = GameManager::Instance.Get()) manager->Restart();
}

void UI::Revive() {
    // The callback may come after this HUD is gone, so it holds a handle and tests it instead of
    // using a bare this. The advert is reported either way.
    const engine::Handle<UI> self = this;
    VexloMax::ShowRewarded(
        engine(),
        [self](const std::string& status, const std::string&, int) {
            ReportAdvert(status);
            if (status != "succeeded" || !self) return;
            if (Player* player = Player::Instance.Get()) player->Revive();
        },
        "Revive", 0);
}

void UI::ShowRewardedAd(const std::string& reason) {
    const engine::Handle<UI> self = this;
    VexloMax::ShowRewarded(
        engine(),
        [self](const std::string& status, const std::string&, int) {
            if (status == "succeeded" && self) self->GetReward();
            ReportAdvert(status);
        },
        reason, 0);
}

// The flags are independent, so every raised one is granted in a single call. The first two are
// lowered even when there is no skin panel, while cardReward is still true as the listeners of
// onCardReward run.
void UI::GetReward() {
    SkinPanel* panel = SkinPanel::Instance.Get();
    if (skinClaim) {
        skinClaim = false;
        if (panel) panel->Rewarded();
    }
    if (getMoreCoin) {
        getMoreCoin = false;
        if (panel) panel->GetCoins();
    }
    if (cardReward) {
        onCardReward.Raise();
        cardReward = false;
    }
}

void UI::Pause() {
    const bool paused = Shown(pausePanel);
    engine().time().SetTimeScale(paused ? 1.0f : 0.0f);
    SetShown(gameplayPanel, paused);
    SetShown(pausePanel, !paused);
}

void UI::ShopPanel() {
    // Read before anything is switched, since it decides all three changes below.
    const bool menu = Shown(startPanel);
    SetShown(HandCamera, menu);
    if (shopPanel && shopPanel->childCount() > 0) shopPanel->child(0)->SetActive(menu);
    SetShown(startPanel, !menu);
    const ABTestHandler* switches = ABTestHandler::Instance.Get();
    engine::KeyValueStore& store = engine().store();
    // The popup comes at most once per store, on the first swap with the variant enabled. Both
    // entries are written even if no guidance object exists to show it.
    if (!switches || !switches->isFTUEVariantEnabled ||
        store.GetInt("SkinFirstTimeTutPopup", 0) != 0)
        return;
    if (SkinFirstTimeHandler* guidance = SkinFirstTimeHandler::Instance.Get())
        guidance->ShowSkinTutorialPopup();
    store.SetInt("SkinFirstTimeTutPopup", 1);
    store.SetInt("SkinFirstTime", 1);
}

void UI::ShowLevelPanel() {
    ++tab;
    // Each tap schedules its own reset. Taps at 0, 0.4 and 0.8 s reach 3 and open the panel; with
    // taps at 0, 0.6 and 1.2 s, the reset at 1.0 s leaves the last one counting as 1.
    Invoke("Back", 1.0f);
    if (tab <= 2) return;
    tab = 0;
    SetShown(levelPanel, true);
}

void UI::Boss() {
    if (!bossPanel) return;
    bossPanel->SetActive(true);
    // The banner object is destroyed, not hidden, so it can serve only once per scene.
    engine().Destroy(*bossPanel, 2.0f);
}

void UI::BossBruteTutorial() {
    if (!bossText) return;
    bossText->SetActive(true);
    const char* const lines[] = {"PUSH BOSS TOWARDS THE WALL!", "TAP AND WEB"};
    // Bounded by the child count too, so a hint with one child gets just the first line.
    for (int i = 0; i < 2 && i < bossText->childCount(); ++i) {
        if (auto* text = bossText->child(i)->GetComponent<engine::Text>()) text->text = lines[i];
    }
}

void UI::BossKilled(int boss) {
    // The panel may wait in the hidden win panel, not yet created: it is reached through its
    // object.
    if (BossPanel* icons = bossIconsPanel ? bossIconsPanel->GetComponent<BossPanel>() : nullptr)
        icons->Show(boss);
    SetShown(bossIconsPanel, true);
}

// Leaves the time scale alone. As the pause panel is now hidden, the next Pause call sets time to
// 0 again and shows that panel instead of resuming.
void UI::Setting() {
    if (settingPanel) settingPanel->SetActive(true);
    if (pausePanel) pausePanel->SetActive(false);
}

}  // namespace game
