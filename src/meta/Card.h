#pragma once

#include <vector>

#include "platform/core/Component.h"
#include "platform/core/GameObject.h"
#include "platform/core/Handle.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"

namespace game {

// The cards after a win without three keys: three face-down cards, each worth 100 to 600 coins,
// one of them a locked skin while skins 8–20 are not all unlocked. The first card is free; the
// others turn through a rewarded advert each.
//
// Children of a card: 0 and 1 the coin face (picture, value), 2 the cover, 3 the skin face
// (child 0 its picture), 4 the advert offer.
class Card : public engine::Component {
  public:
    static inline engine::Handle<Card> Instance;
    static constexpr int kNoSkinCard = -1;

    std::vector<engine::Handle<engine::Text>> coins;       // each card's value label
    std::vector<int> coinToAdd;                            // each card's coins
    std::vector<int> random{50, 100, 150, 200, 250, 300};  // doubled when dealt
    bool _oneCard = false;                                 // the free card is chosen
    engine::Handle<engine::GameObject> skinPanel;          // hidden once the coin reward hides
    std::vector<engine::Handle<engine::GameObject>> cards;
    engine::Handle<engine::Button> continueButton;
    engine::Handle<engine::GameObject> startText;
    std::vector<engine::Handle<engine::GameObject>> coinAnimation;  // one per card
    int _skinNum = kNoSkinCard;                                     // the card holding the skin
    int rewardNum = 0;             // the card turned through an advert
    int skin = 0;                  // the card drawn for the skin
    int skinShowed = kNoSkinCard;  // the skin offered

    // A card button, 1 to 3: the free card.
    void GetReward(int WhatCard);
    // A card's advert offer, 0 to 2.
    void Free(int cardNum);
    // The "ClaimMoreCard" advert started: the card it was for turns.
    void Reward();
    void Continue();
    void HideCoinAnimations();
    // The card that takes the skin drawn on `drawn`: never the free card `chosen`, which passes
    // it on to the next one.
    static int SkinCardFor(int chosen, int drawn);

  protected:
    void OnCreate() override { Instance = this; }
    void OnStart() override;
    void OnUpdate() override;

  private:
    engine::GameObject* Child(int card, int child) const;
    void Pay(int card);
    std::vector<bool> turned_;
};

}  // namespace game
