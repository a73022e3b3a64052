/*
 * Runs the chest screen from the opening animation to the last small box. The update plays the big
 * chest, then reveals the grid and animates its boxes, while each press on a box spends one of
 * three openings. The last opening brings up the advert offer and, a second later, the close
 * button; a granted advert refills the openings and hides both again. The first refill also picks
 * which unopened box holds the skin. The per-box lists run parallel to `boxs` and are sized at the
 * start, so they share its indices.
 */
#include "meta/BoxPanel.h"

#include <cmath>
#include <string>

#include <glm/gtc/quaternion.hpp>

#include "daily/DailyChallengesHandler.h"
#include "meta/CoinAnimation.h"
#include "meta/Shop.h"
#include "meta/SkinMaterial.h"
#include "platform/core/Engine.h"
#include "platform/log/Log.h"
#include "platform/store/KeyValueStore.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "services/VexloMax.h"
#include "services/Wallet.h"
#include "ui/UI.h"

namespace game {

namespace {

constexpr int kCoinBoxPays = 50;
// Compared with the count before the current box is added. The third box sees 2 and the sixth sees
// 5, so both bring the offer; the ninth sees 8 and does not.
constexpr int kMostOpenForASecondOffer = 6;
constexpr float kAppearStagger = 0.15f;  // seconds between two boxes appearing
constexpr float kShakeEvery = 2.5f;
constexpr float kShakeDegrees = 10.0f;
constexpr char kBoxesState[] = "Boxs Panel";

void Show(const engine::Handle<engine::Button>& button, bool shown) {
    if (button) button->gameObject().SetActive(shown);
}

engine::GameObject* Label(const engine::Handle<engine::Button>& box) {
    return box ? box->gameObject().child(0) : nullptr;
}

void Tilt(engine::GameObject& box, float degrees) {
    box.transform().SetLocalRotation(glm::angleAxis(glm::radians(degrees), glm::vec3(0, 0, 1)));
}

}  // namespace

void BoxPanel::OnStart() {
    // `kNoBox` is 10, which matches no index while the grid has at most ten boxes. Until the first
    // refill, then, no box can hold the prize.
    _prizeBox = kNoBox;
    SetShown(prize, false);
    SetShown(getSkinButton, false);
    if (UI* ui = UI::Instance.Get()) SetShown(ui->keys, false);
    SetShown(boxPanel, false);
    _keyWeHave = 3;
    const std::size_t count = boxs.size();
    _smallBoxesFrames.assign(count, 0);
    _shakeFrames.assign(count, 0);
    _startAnimationTime.assign(count, 0.0f);
    _stopAnimation.assign(count, false);
    _boxOpen.assign(count, false);
    for (const auto& box : boxs)
        if (engine::GameObject* label = Label(box)) label->SetActive(false);
    // The upper end is left out, as in the index draws below, so the skin is one of 2 to 7. It is
    // drawn once here because the reward pictures are coloured from it straight away.
    _skinToGet = engine().random().Range(2, 8);
    SetShown(skinReward, false);
    // The skin won and the prize in its box wear the skin's colour.
    if (SkinMaterial* looks = SkinMaterial::Instance.Get()) {
        for (engine::GameObject* holder : {skinReward.Get(), prize ? prize->child(0) : nullptr})
            if (auto* picture = holder ? holder->GetComponent<engine::Image>() : nullptr)
                picture->color = looks->Swatch(_skinToGet);
    }
    SetShown(skin, false);
    Show(adsButton, false);
    Show(closeButton, false);
    boxesImages.clear();
    for (std::size_t i = 0; i < count; ++i) {
        engine::Image* image = boxs[i] ? boxs[i]->GetComponent<engine::Image>() : nullptr;
        // An entry is added even when the button or its image is missing, which keeps this list in
        // step with `boxs`.
        boxesImages.emplace_back(image);
        // Box 0 appears at once and box 4 after 4 * 0.15 = 0.6 seconds.
        _startAnimationTime[i] = kAppearStagger * static_cast<float>(i);
        if (!image) continue;
        if (!smallBox.empty()) smallBox[0].ShowOn(*image);
        // The box stays transparent until AnimateBoxes shows its first frame, so the grid does not
        // flash up whole before the staggered entrance.
        image->color.a = 0.0f;
    }
}

void BoxPanel::OnUpdate() {
    // One picture is shown per update, so the speed follows the frame rate. With no pictures set
    // the grid appears on the first update.
    if (_bigBoxFrame < static_cast<int>(bigBoxAnimation.size())) {
        if (bigBox) bigBoxAnimation[static_cast<std::size_t>(_bigBoxFrame)].ShowOn(*bigBox);
        ++_bigBoxFrame;
    } else {
        SetShown(boxPanel, true);
    }
    AnimateBoxes();
    for (std::size_t i = 0; i < keys.size(); ++i)
        if (keys[i])
            keys[i]->color = static_cast<int>(i) < _keyWeHave ? engine::Color{1, 1, 1, 1}
                                                              : engine::Color{0, 0, 0, 1};
    // The keys that opened the chest are spent.
    engine::KeyValueStore& store = engine().store();
    if (Wallet::Keys(store) != 0) Wallet::UseKeys(store);
    SetShown(noThanksText, !Shown(skinReward));
    const bool space = engine().keyboard().held(' ');
    if (space && !spaceHeld_) AddKeyNoAds();
    spaceHeld_ = space;
}

void BoxPanel::AnimateBoxes() {
    if (!anim || !anim->GetCurrentAnimatorStateInfo(0).IsName(kBoxesState) || !Shown(boxPanel))
        return;
    const float frameTime = engine().time().deltaTime();
    for (std::size_t i = 0; i < boxs.size(); ++i) {
        _startAnimationTime[i] -= frameTime;
        engine::Image* image = boxesImages[i].Get();
        // The timer is left at or below zero while frames play, so an animation runs one frame per
        // update until the last branch sets a new wait. An opened box drops out here and keeps its
        // coin picture.
        if (_startAnimationTime[i] > 0.0f || _stopAnimation[i] || !image) continue;
        // This counter is never reset after the start, so the appearing frames play once and only
        // the shaking repeats.
        if (_smallBoxesFrames[i] < static_cast<int>(smallBox.size())) {
            smallBox[static_cast<std::size_t>(_smallBoxesFrames[i]++)].ShowOn(*image);
        } else if (_shakeFrames[i] < static_cast<int>(shakeAnimation.size())) {
            const int frame = _shakeFrames[i]++;
            shakeAnimation[static_cast<std::size_t>(frame)].ShowOn(*image);
            const float turn =
                static_cast<float>(frame) / static_cast<float>(shakeAnimation.size());
            // The turn runs from 0 towards 1 and makes two full swings. An eighth of the way
            // through the sine is 1, which tilts the box by 10 degrees. This branch needs a frame
            // left, so the division above is never by zero.
            Tilt(image->gameObject(), kShakeDegrees * std::sin(turn * 4.0f * 3.14159265f));
        } else {
            // Sets the box upright, then waits 2.5 seconds before the shaking starts from its
            // first frame.
            Tilt(image->gameObject(), 0.0f);
            _startAnimationTime[i] = kShakeEvery;
            _shakeFrames[i] = 0;
        }
    }
}

void BoxPanel::Box(int whatBox) {
    if (whatBox < 0 || whatBox >= static_cast<int>(boxs.size()) || _boxOpen[whatBox]) return;
    // Holds while the last opening is being spent, before the count goes down, so the offer
    // arrives together with that box. A press with no openings left only brings the offer up again
    // and opens nothing.
    if (_keyWeHave <= 1) {
        SetShown(startTest, false);
        Show(adsButton, _boxsCollected <= kMostOpenForASecondOffer);
        Invoke("ShowCloseButton", 1.0f);
        if (_keyWeHave <= 0) return;
    }
    DailyChallengesHandler::Report(DailyChallengeType::OpenChests, 1);
    _boxOpen[whatBox] = true;
    --_keyWeHave;
    ++_boxsCollected;
    engine::Button& box = *boxs[whatBox];
    // The prize box gives the skin instead of coins, so it returns before the payment below.
    if (whatBox == _prizeBox) {
        SetShown(skinReward, true);
        SetShown(getSkinButton, true);
        if (prize) {
            prize->SetActive(true);
            // The prize picture sits among the boxes: it takes the opened box's place.
            auto* to = prize->GetComponent<engine::RectTransform>();
            const auto* from = box.GetComponent<engine::RectTransform>();
            if (to && from) {
                to->anchorMin = from->anchorMin;
                to->anchorMax = from->anchorMax;
                to->anchoredPosition = from->anchoredPosition;
            }
        }
        box.gameObject().SetActive(false);
        if (Shop* shop = Shop::Instance.Get()) shop->ChangeMaterial(_skinToGet);
        return;
    }
    // Without this the next animation frame would paint over the coin picture.
    _stopAnimation[whatBox] = true;
    const int label = _reward.empty() ? kCoinBoxPays
                                      : _reward[static_cast<std::size_t>(engine().random().Range(
                                            0, static_cast<int>(_reward.size())))];
    if (engine::Image* image = boxesImages[whatBox].Get()) {
        coinSprite.ShowOn(*image);
        // The box may have been opened in the middle of a shake and would otherwise stay tilted.
        Tilt(image->gameObject(), 0.0f);
    }
    if (engine::GameObject* value = Label(boxs[whatBox])) {
        value->SetActive(true);
        if (auto* text = value->GetComponent<engine::Text>())
            text->text = "+" + std::to_string(label);
    }
    if (auto* animation = box.GetComponent<engine::Animator>()) animation->SetEnabled(true);
    box.SetEnabled(false);
    Wallet::CreditCoins(engine().store(), kCoinBoxPays, Wallet::Counter::Reread);
    if (CoinAnimation* burst = CoinAnimation::Instance.Get()) burst->GetCoin();
}

void BoxPanel::AddKeys() {
    // The advert's answer comes through a callback, so it holds a handle and checks it rather than
    // trusting `this` to be there still.
    const engine::Handle<BoxPanel> self = this;
    VexloMax::ShowRewarded(
        engine(),
        [self](const std::string& status, const std::string&, int) {
            // Granted once the reward is earned, not when the advert merely starts.
            if (status == "success" && self) self->AddKeyNoAds();
        },
        "3", 0);
}

// The prize is drawn on the first refill only and stays in that box through later ones.
void BoxPanel::AddKeyNoAds() {
    if (!_onePrize) {
        _onePrize = true;
        _prizeBox = Prize();
    }
    // Sets the openings to three rather than adding three: one left over still gives three, not
    // four.
    _keyWeHave = 3;
    // Box may have scheduled the close button less than a second ago; left pending, it would
    // appear in the middle of the new round.
    CancelInvoke("ShowCloseButton");
    Show(closeButton, false);
    Show(adsButton, false);
    SetShown(startTest, true);
}

// Collects the unopened positions first and draws from those. With boxes 0, 4 and 7 of nine open
// the list is 1, 2, 3, 5, 6, 8, and a draw of 3 gives box 5.
int BoxPanel::Prize() {
    std::vector<int> unopened;
    for (int box = 0; box < static_cast<int>(_boxOpen.size()); ++box)
        if (!_boxOpen[box]) unopened.push_back(box);
    if (unopened.empty()) return kNoBox;
    return unopened[static_cast<std::size_t>(
        engine().random().Range(0, static_cast<int>(unopened.size())))];
}

void BoxPanel::Continue() {
    if (UI* ui = UI::Instance.Get()) ui->Next();
}

// Called by its name from Box and cancelled by the same name in AddKeyNoAds, so a new name has to
// be changed in all three places.
void BoxPanel::ShowCloseButton() {
    Show(closeButton, true);
}

}  // namespace game
