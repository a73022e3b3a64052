/*
 * Drives the skin progress bar after a win. OnStart chooses the target skin, reads the stored step
 * and at once saves the next one; OnUpdate then fills the bar between two entries of
 * _percentToAdd. Steps 1 to 4 end by opening the coin area, which also sets the `show` flag that
 * SkinPanel waits for, while step 5 ends in ShowSkin. The step and the target live in the store,
 * so a cycle carries on from one win to the next.
 */
#include "meta/SkinSlider.h"

#include <algorithm>

#include <fmt/format.h>

#include "enemies/Enemy.h"
#include "flow/GameManager.h"
#include "hero/Player.h"
#include "meta/Picture.h"
#include "meta/SkinLocks.h"
#include "meta/SkinMaterial.h"
#include "meta/SkinPanel.h"
#include "platform/core/Engine.h"
#include "platform/log/Log.h"
#include "platform/store/KeyValueStore.h"
#include "ui/Score.h"
#include "ui/UI.h"

namespace game {

namespace {

// Each step needs a start and an end, so _percentToAdd must hold at least kCycle + 1 entries.
constexpr int kCycle = 5;

}  // namespace

void SkinSlider::OnCreate() {
    Instance = this;
    engine::KeyValueStore& store = engine().store();
    isAllSkinsUnlocked = store.GetInt("isAllSkinsUnlocked", 0) == 1;
    // The same range that RandomSkin draws from; skins 0–7 and 21 do not count here.
    if (SkinLocks::AllUnlocked(store, 8, 20)) {
        isAllSkinsUnlocked = true;
        store.SetInt("isAllSkinsUnlocked", 1);
    }
}

void SkinSlider::HideChildren() {
    // Only the children go: this object must stay active for OnUpdate to run and open the coin
    // area.
    for (const auto& child : gameObject().children())
        child->SetActive(false);
}

void SkinSlider::OnStart() {
    // _maxPercent stays 0 on this path, so unless a skin is being tried, the first OnUpdate finds
    // the target already reached and opens the coin area.
    if (isAllSkinsUnlocked) {
        HideChildren();
        return;
    }
    engine::KeyValueStore& store = engine().store();
    int step = store.GetInt("Percent", 1);
    // The step is used as an index below, so a stored value such as 0 or 9 would read outside the
    // list.
    if (step < 1 || step > kCycle) {
        engine::Log::Warning(
            "SkinSlider: \"Percent\" is {}, not a step from 1 to {}; the cycle "
            "starts again",
            step, kCycle);
        step = 1;
    }
    const GameManager* manager = GameManager::Instance.Get();
    const bool firstWorld = manager && manager->world == 1;
    const int level = manager ? manager->level : 0;
    // Runs once per store, since both branches set the key. Later wins still aim for skin 9,
    // because RandomSkin returns "LastSkin" while that skin is locked. A first win on level 4
    // jumps to the last step and reveals it at once.
    if (firstWorld && level >= 1 && level <= 4 && !store.HasKey("SkinSliderFirstTime")) {
        specialSkin = true;
        skinGet = 9;
        store.SetInt("LastSkin", 9);
        store.SetInt("SkinSliderFirstTime", 1);
        if (level == 4) step = kCycle;
    } else {
        store.SetInt("SkinSliderFirstTime", 1);
        skinGet = RandomSkin();
    }
    CoinPanel(false);
    // Step 3 runs from entry 2 to entry 3, 34 to 71, and stores 4; step 5 runs from 86 to 100 and
    // stores 1.
    _percent = _percentToAdd[static_cast<std::size_t>(step - 1)];
    if (step >= kCycle) {
        store.SetInt("Percent", 1);
        _percent = _percentToAdd[kCycle - 1];
    } else {
        store.SetInt("Percent", step + 1);
    }
    _maxPercent = _percentToAdd[static_cast<std::size_t>(step)];
}

int SkinSlider::RandomSkin() {
    engine::KeyValueStore& store = engine().store();
    const std::vector<int> locked = SkinLocks::Locked(store, 8, 20);
    if (locked.empty()) return SkinLocks::kDefaultSkin;
    // The fallback 7 lies outside 8–20, so with nothing remembered a new skin is drawn.
    const int last = store.GetInt("LastSkin", 7);
    if (std::find(locked.begin(), locked.end(), last) != locked.end()) return last;
    // The last listed skin is drawn only when it is the only one.
    const int count = static_cast<int>(locked.size());
    const int skin = locked[static_cast<std::size_t>(engine().random().Range(0, count - 1))];
    store.SetInt("LastSkin", skin);
    return skin;
}

float SkinSlider::Percent() {
    if (_percent >= 100.0f) {
        _percent = 100.0f;
    } else if (_percent >= _maxPercent) {
        // Pins an overshoot to the target: 71.2 with a target of 71 becomes 71.
        _percent = _maxPercent;
    } else {
        _percent += 10.0f * engine().time().deltaTime();
    }
    return _percent;
}

void SkinSlider::OnUpdate() {
    const Player* hero = Player::Instance.Get();
    // A tried skin replaces the target chosen in OnStart. The flag lets the reveal run once, while
    // the return keeps the bar idle on every later frame.
    if (hero && hero->tryIt) {
        if (!_oneTime) {
            _oneTime = true;
            skinGet = hero->skinToTry;
            HideChildren();
            ShowSkin();
        }
        return;
    }
    const float fill = Percent() / 100.0f;
    if (slider) slider->fillAmount = fill;
    if (skinSlider) skinSlider->fillAmount = fill;
    if (percentText) {
        // Written on a change only, so a frame of the panel allocates nothing.
        char digits[16];
        // The space in the format reserves a sign column, so 33.6 is shown as "% 34".
        const auto end = fmt::format_to_n(digits, sizeof digits, "%{: 03.0f}", Percent()).out;
        const std::string_view shown(digits, static_cast<std::size_t>(end - digits));
        if (percentText->text != shown) percentText->text = shown;
    }
    // Opens the coin area five points early: with a target of 34, from 29 on.
    if (_maxPercent != 100.0f && Percent() >= _maxPercent - 5.0f && !_done) {
        _done = true;
        CoinPanel(true);
    }
    // The last step times its reveal from the first update, not from the bar's fill.
    if (!_done && _maxPercent == 100.0f) {
        _done = true;
        Invoke("ShowSkin", 1.0f);
    }
}

void SkinSlider::CoinPanel(bool setActive) {
    UI* ui = UI::Instance.Get();
    if (ui) SetShown(ui->coinPanel, setActive);
    if (SkinPanel* panel = SkinPanel::Instance.Get()) panel->show = setActive;
    Score* score = Score::Instance.Get();
    if (!ui || !score) return;
    const auto enemies = engine().FindObjectsOfType<Enemy>(true);
    // The casts keep the fraction: 3 head shots among 4 enemies give 0.75, where integer division
    // would give 0.
    score->GetResult(static_cast<float>(ui->headshot) / static_cast<float>(enemies.size()));
}

void SkinSlider::ShowSkin() {
    if (isAllSkinsUnlocked) return;
    if (background) background->color = backgroundColor;
    if (skinImage) {
        if (SkinMaterial* looks = SkinMaterial::Instance.Get())
            skinImage->color = looks->Swatch(skinGet);
    }
    Invoke("ShowNoThanks", 3.0f);
    if (SkinPanel* panel = SkinPanel::Instance.Get()) SetShown(panel->getSkin, true);
    SetShown(getSkin, true);
    // Replaces the remembered target after the reveal. If the number drawn is a locked skin from 8
    // up, it is the next target; a 5, for example, is not in that list, so RandomSkin draws
    // afresh.
    engine().store().SetInt("LastSkin", engine().random().Range(0, 12));
    HideChildren();
}

void SkinSlider::ShowNoThanks() {
    if (SkinPanel* panel = SkinPanel::Instance.Get(); panel && panel->closeButton)
        panel->closeButton->gameObject().SetActive(true);
}

void SkinSlider::LoseIt() {
    const GameManager* manager = GameManager::Instance.Get();
    UI* ui = UI::Instance.Get();
    // Here the news panel takes the place of HideNoAds, so neither the chest nor the cards are
    // opened from this call.
    if (manager && manager->level == 4 && ui && ui->newsPanel && !manager->IsInSpecialWorld) {
        SetShown(manager->secondRound ? ui->randomNewsPanel : ui->newsPanel, true);
        SetShown(getSkin, false);
        return;
    }
    SetShown(getSkin, false);
    if (SkinPanel* panel = SkinPanel::Instance.Get()) panel->HideNoAds();
}

void SkinSlider::Hide() {
    SetShown(getSkin, false);
    CoinPanel(true);
}

}  // namespace game
