/*
 * Deals three cards with random coin values, turns one for free and the others in return for
 * adverts. The start fixes the values and the skin on offer, but the card that holds the skin is
 * settled only when the free card is picked. An advert press remembers its card, and the UI's
 * reward event later turns that card. The flags in `turned_` are set before a card pays, so no
 * card pays twice.
 */
#include "meta/Card.h"

#include <algorithm>
#include <string>

#include "daily/DailyChallengesHandler.h"
#include "flow/GameManager.h"
#include "meta/Picture.h"
#include "meta/Shop.h"
#include "meta/SkinLocks.h"
#include "meta/SkinMaterial.h"
#include "meta/SkinPanel.h"
#include "platform/animation/Animator.h"
#include "platform/core/Engine.h"
#include "platform/log/Log.h"
#include "platform/store/KeyValueStore.h"
#include "platform/tween/Tween.h"
#include "platform/ui/Image.h"
#include "services/Wallet.h"
#include "ui/UI.h"

namespace game {

namespace {

constexpr int kCardCount = 3;
constexpr int kFirstRareSkin = 8, kLastRareSkin = 20;
constexpr int kCoverChild = 2, kSkinFaceChild = 3, kOfferChild = 4;

void Show(engine::GameObject* object, bool shown) {
    if (object) object->SetActive(shown);
}

}  // namespace

void Card::OnStart() {
    engine::KeyValueStore& store = engine().store();
    const std::vector<int> locked = SkinLocks::Locked(store, kFirstRareSkin, kLastRareSkin);
    // With nothing locked `skinShowed` keeps `kNoSkinCard`, and all the cards are then worth coins
    // only.
    if (!locked.empty()) {
        const int last = std::max(1, static_cast<int>(locked.size()) - 1);
        skinShowed = locked[static_cast<std::size_t>(engine().random().Range(0, last))];
    }
    if (!coinAnimation.empty()) SetShown(coinAnimation[0], false);
    SetShown(startText, false);
    if (continueButton) continueButton->gameObject().SetActive(false);
    const GameManager* manager = GameManager::Instance.Get();
    store.SetInt("Cards" + std::to_string(manager ? manager->level : 1), 1);

    // Works on a copy, so the doubling never builds up in the member: 50 becomes 100 and 300
    // becomes 600.
    std::vector<int> values = random;
    for (int& value : values)
        value *= 2;
    if (values.empty()) {
        engine::Log::Error("Cards: no card values are set; every card is worth nothing");
        // The draw below needs at least one value to index.
        values.push_back(0);
    }
    coinToAdd.assign(kCardCount, 0);
    turned_.assign(kCardCount, false);
    for (int card = 0; card < kCardCount; ++card) {
        // Each card draws for itself from the whole list, so two cards can be worth the same.
        coinToAdd[card] = values[static_cast<std::size_t>(
            engine().random().Range(0, static_cast<int>(values.size())))];
        if (card < static_cast<int>(coins.size()) && coins[card])
            coins[card]->text = "+" + std::to_string(coinToAdd[card]);
    }
    if (UI* ui = UI::Instance.Get()) {
        const engine::Handle<Card> self = this;
        // The event may arrive long after the deal, so the callback goes through a handle and
        // checks it first.
        ui->onCardReward.Subscribe(*this, [self] {
            if (self) self->Reward();
        });
    }
}

void Card::OnUpdate() {
    const SkinPanel* coinReward = SkinPanel::Instance.Get();
    if (coinReward && coinReward->hide) SetShown(skinPanel, false);
}

// Null for a card that is out of range or not set, which the local Show accepts, so callers need
// no check of their own.
engine::GameObject* Card::Child(int card, int child) const {
    if (card < 0 || card >= static_cast<int>(cards.size()) || !cards[card]) return nullptr;
    return cards[card]->child(child);
}

void Card::GetReward(int WhatCard) {
    DailyChallengesHandler::Report(DailyChallengeType::FlipCard, 1);
    // The buttons count from 1, while the lists and Free count from 0.
    const int chosen = WhatCard - 1;
    if (_oneCard || chosen < 0 || chosen >= kCardCount) return;
    _oneCard = true;
    if (engine::GameObject* card =
            cards.size() > static_cast<std::size_t>(chosen) ? cards[chosen].Get() : nullptr)
        engine::TweenScale(*this, *card, glm::vec3(1.08f, 1.08f, 1.0f), 0.25f);
    for (const auto& card : cards)
        if (auto* animation = card ? card->GetComponent<engine::Animator>() : nullptr)
            animation->SetEnabled(true);
    if (continueButton) continueButton->gameObject().SetActive(true);
    for (int card = 0; card < kCardCount; ++card)
        if (card != chosen) Show(Child(card, kOfferChild), true);
    Show(Child(chosen, kCoverChild), false);
    // Closes the free card to Free and Reward before it is paid.
    turned_[chosen] = true;
    skin = engine().random().Range(0, kCardCount);
    Pay(chosen);
    Invoke("HideCoinAnimations", 2.0f);
    // `_skinNum` also stays at `kNoSkinCard` here, so Reward never matches it and pays coins for
    // either remaining card.
    if (skinShowed == kNoSkinCard) return;
    skin = SkinCardFor(chosen, skin);
    if (engine::GameObject* face = Child(skin, kSkinFaceChild)) {
        face->SetActive(true);
        engine::GameObject* picture = face->child(0);
        auto* image = picture ? picture->GetComponent<engine::Image>() : nullptr;
        if (SkinMaterial* looks = SkinMaterial::Instance.Get(); image && looks)
            Picture{looks->Swatch(skinShowed), "皮肤"}.ShowOn(*image);
    }
    // The coin face gives way to the skin face under the cover, which is still closed at this
    // point.
    Show(Child(skin, 0), false);
    Show(Child(skin, 1), false);
    _skinNum = skin;
}

// A draw that lands on the free card moves to the next one, wrapping round: chosen 2 and drawn 2
// gives 0. With card 0 chosen, draws 0 and 1 both give card 1, so it holds the skin two times in
// three.
int Card::SkinCardFor(int chosen, int drawn) {
    return drawn == chosen ? (chosen + 1) % kCardCount : drawn;
}

void Card::Free(int cardNum) {
    // The offers work only after the free card is picked, and only for a card still face down.
    if (!_oneCard || cardNum < 0 || cardNum >= kCardCount || turned_[cardNum]) return;
    // The reward event carries no card number, so the choice waits here for Reward.
    rewardNum = cardNum;
    if (UI* ui = UI::Instance.Get()) {
        ui->cardReward = true;
        ui->ShowRewardedAd("ClaimMoreCard");
    }
}

void Card::Reward() {
    // A repeated event for the same card ends here.
    if (rewardNum < 0 || rewardNum >= kCardCount || turned_[rewardNum]) return;
    turned_[rewardNum] = true;
    // The skin card gives the skin and no coins.
    if (rewardNum == _skinNum) {
        if (Shop* shop = Shop::Instance.Get()) shop->ChangeMaterial(skinShowed);
    } else {
        Pay(rewardNum);
    }
    Show(Child(rewardNum, kCoverChild), false);
    Show(Child(rewardNum, kOfferChild), false);
}

// The coins are credited even when the card has no coin effect set.
void Card::Pay(int card) {
    if (card < static_cast<int>(coinAnimation.size())) SetShown(coinAnimation[card], true);
    Wallet::CreditCoins(engine().store(), coinToAdd[card], Wallet::Counter::Reread);
    DailyChallengesHandler::Report(DailyChallengeType::Money, coinToAdd[card]);
}

// Called by name two seconds after the free card is paid.
void Card::HideCoinAnimations() {
    for (const auto& effect : coinAnimation)
        SetShown(effect, false);
}

void Card::Continue() {
    if (UI* ui = UI::Instance.Get()) ui->Next();
}

}  // namespace game
