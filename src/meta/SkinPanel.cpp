/*
 * Runs the coin reward after a win. The first update credits the level's coins; the count-up and
 * the multiplier area wait until SkinSlider sets `show`. From there the multiplier leads through
 * GetCoins to Hide, or to Level1 on the first level, and a refused skin comes in through
 * HideNoAds; these paths end in the chest, the cards or a news panel. Claiming or buying the skin
 * moves on to the next level instead. Delayed steps are invoked by name, so renaming such a method
 * means changing its string too.
 */
#include "meta/SkinPanel.h"

#include "daily/DailyChallengesHandler.h"
#include "flow/GameManager.h"
#include "meta/Arrow.h"
#include "meta/Picture.h"
#include "meta/Shop.h"
#include "meta/SkinMaterial.h"
#include "meta/SkinSlider.h"
#include "platform/animation/Animator.h"
#include "platform/core/Engine.h"
#include "platform/store/KeyValueStore.h"
#include "services/Wallet.h"
#include "ui/UI.h"

namespace game {

namespace {

bool OnLevel(int level, bool firstWorldOnly) {
    // Without a manager this is false, so the game is then not taken to be on its first level.
    const GameManager* manager = GameManager::Instance.Get();
    return manager && manager->level == level && (!firstWorldOnly || manager->world == 1);
}

bool FirstLevelOfTheGame() {
    return OnLevel(1, true);
}

int LevelCoins() {
    const UI* ui = UI::Instance.Get();
    return ui ? ui->coinToAdd : 0;
}

void Grey(engine::GameObject& object) {
    constexpr engine::Color kGrey{0.5f, 0.5f, 0.5f, 1};
    if (auto* image = object.GetComponent<engine::Image>()) image->color = kGrey;
    if (auto* text = object.GetComponent<engine::Text>()) text->color = kGrey;
}

}  // namespace

void SkinPanel::OnCreate() {
    Instance = this;
    SetShown(skinButton, false);
    SetShown(getSkin, false);
    for (const auto& element : uiElement)
        SetShown(element, false);
    if (closeButton) closeButton->gameObject().SetActive(false);
    if (coinText) coinText->text = "+ 0";
    _coinWeHave = 0;
    if (const UI* ui = UI::Instance.Get()) whatSkin = ui->getSkin;
}

void SkinPanel::OnUpdate() {
    UI* ui = UI::Instance.Get();
    // Stands before the boss icons check, so the coins are credited even when that check then
    // switches this object off.
    if (!_oneTime) {
        _oneTime = true;
        AddCoin(LevelCoins());
    }
    if (ui && Shown(ui->bossIconsPanel)) {
        gameObject().SetActive(false);
        return;
    }
    // IsInvoking keeps a second call from being queued on each frame of the two-second wait; once
    // NoThanks shows the button, the condition no longer holds.
    if (!uiElement.empty() && Shown(uiElement[0]) && ui && !Shown(ui->noButton) &&
        !IsInvoking("NoThanks"))
        Invoke("NoThanks", 2.0f);
    SetShown(rewardIcon, !FirstLevelOfTheGame());
    if (arrow) x = arrow->angel;
    // Rewrites the text only when the product changes. The starting shownReward_ of -1 lets a
    // first reward of 0 be written as well.
    if (coinToAdd && x * LevelCoins() != shownReward_) {
        shownReward_ = x * LevelCoins();
        coinToAdd->text = "+" + std::to_string(shownReward_);
    }
    const GameManager* manager = GameManager::Instance.Get();
    // Greying happens once and is not undone by this panel. It changes only the look here; whether
    // the purchase goes through is decided by SpendCoins in BuySkin.
    if (!buyGreyed_ && buyButton && manager && manager->coinWeHaveSaved < cost) {
        buyGreyed_ = true;
        engine::GameObject& button = buyButton->gameObject();
        Grey(button);
        for (int i = 0; i < 2 && i < button.childCount(); ++i)
            Grey(*button.child(i));
        if (auto* animation = button.GetComponent<engine::Animator>()) animation->SetEnabled(false);
    }
    if (show) {
        // Counts up one coin a frame. With 50 level coins it stops at 50; when GetCoins sets
        // _reward to 150, the target becomes 200 and the count goes on from where it was.
        if (_coinWeHave < LevelCoins() + _reward) ++_coinWeHave;
        if (coinText && _coinWeHave != shownCount_) {
            shownCount_ = _coinWeHave;
            coinText->text = "+ " + std::to_string(_coinWeHave);
        }
        // Repeated every frame while the coin area is on, so a delayed SkinSlider::ShowNoThanks
        // cannot keep the button visible there.
        if (closeButton) closeButton->gameObject().SetActive(false);
        if (!_oneTime2) {
            _oneTime2 = true;
            // A level won by defeating its boss pays its coins twice.
            if (manager && manager->win) {
                SetShown(coinsAnimation, true);
                AddCoin(LevelCoins());
            }
        }
        // Without this flag, the multiplier area would be switched on again every frame and undo
        // HideRewardArea.
        if (!hide) {
            for (const auto& element : uiElement)
                SetShown(element, true);
            // The coin effect goes off as soon as its second child is inactive.
            if (coinsAnimation && coinsAnimation->childCount() > 1)
                coinsAnimation->SetActive(coinsAnimation->child(1)->activeSelf());
        }
    }
    SkinSlider* bar = SkinSlider::Instance.Get();
    SkinMaterial* looks = SkinMaterial::Instance.Get();
    if (bar && looks) {
        const engine::Color swatch = looks->Swatch(bar->skinGet);
        for (const auto& picture : skins)
            if (picture) picture->color = swatch;
    }
    if (Shown(boxPanel)) HideSkinPanel();
}

void SkinPanel::AddCoin(int amount) {
    // Credits the wallet and reports the same amount to the daily challenge, so the two must stay
    // together for each payment.
    Wallet::CreditCoins(engine().store(), amount, Wallet::Counter::Reread);
    DailyChallengesHandler::Report(DailyChallengeType::Money, amount);
}

void SkinPanel::MoreCoins() {
    if (_oneTime4) return;
    _oneTime4 = true;
    SetShown(coinsAnimation, false);
    if (arrow) arrow->Stop();
    if (FirstLevelOfTheGame()) {
        // On the first level GetCoins does not schedule Hide, so the closing step is queued here.
        Invoke("Level1", 2.5f);
        GetCoins();
        return;
    }
    if (UI* ui = UI::Instance.Get()) {
        ui->getMoreCoin = true;
        ui->ShowRewardedAd("DoubleCoins");
    }
}

void SkinPanel::GetCoins() {
    // Paid on top of the level's coins: 50 coins with x at 3 add another 150.
    const int more = LevelCoins() * x;
    AddCoin(more);
    SetShown(coinsAnimation, true);
    hide = true;
    _reward = more;
    if (!FirstLevelOfTheGame()) Invoke("Hide", 2.5f);
}

void SkinPanel::NoThanks() {
    if (UI* ui = UI::Instance.Get()) SetShown(ui->noButton, true);
}

void SkinPanel::HideRewardArea(bool multiplierToo) {
    if (SkinSlider* bar = SkinSlider::Instance.Get()) bar->gameObject().SetActive(false);
    SetShown(coinPanel, false);
    SetShown(rewardButton, false);
    // Without multiplierToo, the multiplier area stays as it is; Hide uses this when a news panel
    // takes over.
    if (!multiplierToo) return;
    for (const auto& element : uiElement)
        SetShown(element, false);
}

void SkinPanel::ShowBonusGame() {
    const bool chest = Wallet::Keys(engine().store()) > 2;
    SetShown(chest ? boxPanel : rewardPanel, true);
}

void SkinPanel::Hide() {
    if (FirstLevelOfTheGame()) return;
    const GameManager* manager = GameManager::Instance.Get();
    UI* ui = UI::Instance.Get();
    // On level 4 of any world, outside a special world, a news panel comes in place of the chest
    // or the cards.
    if (OnLevel(4, false) && ui && ui->newsPanel && manager && !manager->IsInSpecialWorld) {
        SetShown(manager->secondRound ? ui->randomNewsPanel : ui->newsPanel, true);
        HideRewardArea(false);
        return;
    }
    HideRewardArea(true);
    ShowBonusGame();
}

void SkinPanel::Level1() {
    // Unlike HideRewardArea, this leaves the skin bar's object active.
    SetShown(coinPanel, false);
    SetShown(rewardButton, false);
    for (const auto& element : uiElement)
        SetShown(element, false);
    ShowBonusGame();
}

void SkinPanel::HideNoAds() {
    if (closeButton) closeButton->gameObject().SetActive(false);
    SetShown(getSkin, false);
    // On level 1 of any world the reward area stays, and only the close button and the claim part
    // go.
    if (!OnLevel(1, false)) HideRewardArea(true);
    ShowBonusGame();
}

void SkinPanel::Claim() {
    if (UI* ui = UI::Instance.Get()) {
        ui->skinClaim = true;
        ui->ShowRewardedAd("SkinClaim");
    }
}

void SkinPanel::BuySkin() {
    if (Wallet::SpendCoins(engine().store(), cost, Wallet::Counter::Reread)) Rewarded();
}

void SkinPanel::Rewarded() {
    SkinSlider* bar = SkinSlider::Instance.Get();
    if (bar) bar->Hide();
    // bar->Hide() has just set `show` through CoinPanel, so this must be set too, or the next
    // update would bring the multiplier area back.
    hide = true;
    if (Shop* shop = Shop::Instance.Get(); shop && bar) shop->ChangeMaterial(bar->skinGet);
    if (UI* ui = UI::Instance.Get()) ui->Next();
}

void SkinPanel::HideSkinPanel() {
    // Switches off the children only; the panel's own object stays active.
    for (const auto& child : gameObject().children())
        child->SetActive(false);
}

}  // namespace game
