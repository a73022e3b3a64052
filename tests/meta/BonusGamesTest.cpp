/*
 * Plays a won level through to the bonus game behind it and checks what the nine-box chest and the
 * three cards pay out. The shared fixture wins the level and collects the coin reward; the seeded
 * key count then decides whether the chest or the cards appear. Tests act through the panels' own
 * methods and read the results back from the key-value store and the panels' fields. Game time
 * passes only when a test steps the engine, so delayed buttons and adverts need a wait before they
 * are checked.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>
#include <vector>

#include "flow/GameManager.h"
#include "meta/BoxPanel.h"
#include "meta/Card.h"
#include "meta/SkinLocks.h"
#include "meta/SkinPanel.h"
#include "platform/store/KeyValueStore.h"
#include "platform/ui/Text.h"
#include "services/Settings.h"
#include "support/CaseName.h"
#include "support/PlayedWorld.h"
#include "ui/RewardedAdOverlay.h"
#include "ui/UI.h"

namespace {

using game::BoxPanel;
using game::Card;

// Adds an unlocked flag for skins 8 to 20 inclusive, thirteen entries, after whatever seeds the
// caller passes. With all of them set, the cards have no skin left to offer.
std::vector<std::string> RareSkinsUnlocked(std::vector<std::string> seeds) {
    for (int skin = 8; skin <= 20; ++skin)
        seeds.push_back(std::string(game::SkinLocks::kLockedPrefix) + std::to_string(skin) + "=1");
    return seeds;
}

// A won level of world 1 on the game's content, past the coin reward to the chest (three keys
// or more) or the cards.
class BonusGameTest : public testing_support::PlayedWorldFixture {
  protected:
    // Runs the steps in the order a player meets them: win, wait for the win panel, collect the
    // coins, wait for the bonus game. The caller's seeds come first and the fixed ones are
    // appended, so a test adds only what it varies, such as "Key=3".
    void WinAndReachTheBonusGame(std::vector<std::string> seeds) {
        seeds.insert(seeds.end(), {"Level=2", "SkinSliderFirstTime=1", "Percent=1"});
        Open("World1V1", std::move(seeds));
        game::Player::Instance->RealWin();
        // The panel appears some frames after the win, so this polls for it; the limit of 600
        // frames keeps a panel that never comes from hanging the test.
        for (int frame = 0; frame < 600 && !game::SkinPanel::Instance; ++frame)
            engine.Step();
        ASSERT_TRUE(game::SkinPanel::Instance) << "the win panel never showed";
        StepSeconds(2.0f);
        game::SkinPanel::Instance->GetCoins();
        StepSeconds(3.0f);  // the reward area hides 2.5 s later and the bonus game shows
    }
    engine::KeyValueStore& store() { return engine.store(); }
    int coins() { return store().GetInt("Coin", 0); }
};

class ChestTest : public BonusGameTest {
  protected:
    // Three seeded keys are what makes the chest come up instead of the cards. Passing other seeds
    // replaces the default, so they must include a "Key" entry of their own.
    BoxPanel& Chest(std::vector<std::string> seeds = {"Key=3"}) {
        WinAndReachTheBonusGame(std::move(seeds));
        BoxPanel* chest = engine.FindObjectOfType<BoxPanel>(true);
        // EXPECT is used because a fatal gtest assertion compiles only in a function returning
        // void, and this one returns the panel.
        EXPECT_TRUE(chest && chest->gameObject().activeInHierarchy()) << "the chest shows";
        return *chest;
    }
    // Opens boxes from `first` on, `count` of them.
    static void Open(BoxPanel& chest, int first, int count) {
        // Inside the chest tests this name hides the fixture's Open that loads a scene. The base
        // class's helper still finds the scene version, since it is looked up in the base's own
        // scope.
        for (int box = first; box < first + count; ++box)
            chest.Box(box);
    }
    static int Opened(const BoxPanel& chest) {
        return static_cast<int>(std::count(chest._boxOpen.begin(), chest._boxOpen.end(), true));
    }
    static bool Shown(const engine::Handle<engine::Button>& button) {
        return button && button->gameObject().activeSelf();
    }
};

class KeysHeldTest : public ChestTest, public testing::WithParamInterface<int> {};

// Runs with three and with four keys held. Either way the stored count drops to 0 and exactly
// three boxes can be opened, so a fourth key buys nothing extra.
TEST_P(KeysHeldTest, ThreeOpeningsPayFiftyEachWhateverTheLabelAndTheKeysAreSpent) {
    BoxPanel& chest = Chest({"Key=" + std::to_string(GetParam())});
    StepSeconds(1.0f);
    // The default of -1 tells a stored 0 apart from an entry that is missing altogether.
    EXPECT_EQ(store().GetInt("Key", -1), 0) << "the keys open the chest";
    EXPECT_TRUE(chest.boxPanel->activeSelf()) << "the boxes after the big chest's frames";
    const int before = coins();
    std::set<int> labels;
    for (int box = 0; box < 3; ++box) {
        chest.Box(box);
        // The total grows by a flat 50 a box: before + 50, + 100, + 150, whatever number the box
        // displays.
        EXPECT_EQ(coins(), before + 50 * (box + 1)) << "box " << box;
        const std::string label =
            chest.boxs[box]->gameObject().child(0)->GetComponent<engine::Text>()->text;
        // The first character of the label is dropped so that only the number is parsed. The set
        // merges labels that repeat, which is harmless because each is only looked up in the
        // reward list below.
        labels.insert(std::stoi(label.substr(1)));
        EXPECT_FALSE(chest.boxs[box]->enabled()) << "an opened box takes no more taps";
    }
    for (int label : labels)
        EXPECT_NE(std::find(chest._reward.begin(), chest._reward.end(), label),
                  chest._reward.end());
    chest.Box(3);
    EXPECT_EQ(coins(), before + 150) << "a fourth box before an advert opens nothing";
    EXPECT_EQ(Opened(chest), 3);
    EXPECT_TRUE(Shown(chest.adsButton));
    // The offer comes up as soon as the third key is spent, while the way out is held back; it is
    // still hidden here and showing 1.1 seconds later.
    EXPECT_FALSE(Shown(chest.closeButton));
    StepSeconds(1.1f);
    EXPECT_TRUE(Shown(chest.closeButton)) << "a second after the keys ran out";
    EXPECT_EQ(chest._prizeBox, BoxPanel::kNoBox) << "no skin before an advert";
}

INSTANTIATE_TEST_SUITE_P(Chest, KeysHeldTest, testing::Values(3, 4),
                         [](const testing::TestParamInfo<int>& info) {
                             return std::to_string(info.param) + "Keys";
                         });

struct OfferCase {
    std::string name;
    bool advertReady;
    bool watched;  // else skipped
    // The expected outcome: three keys and a prize box when true, no keys and the offer still
    // standing when false.
    bool granted;
};

class KeyOfferTest : public ChestTest, public testing::WithParamInterface<OfferCase> {};

// Spends the three keys first, so that the key count afterwards comes from the offer alone: 3 when
// the reward was earned, 0 when it was not.
TEST_P(KeyOfferTest, ThreeMoreKeysComeOnlyOnceTheAdvertsRewardIsEarned) {
    const OfferCase& c = GetParam();
    BoxPanel& chest = Chest();
    StepSeconds(1.0f);
    Open(chest, 0, 3);
    game::Settings::Set("rewardedAdAvailable", c.advertReady ? "1" : "0");
    chest.AddKeys();
    // No overlay is showing when no advert was ready, so that case goes straight on to the checks.
    if (game::RewardedAdOverlay* advert = game::RewardedAdOverlay::Showing.Get()) {
        if (c.watched) {
            StepSeconds(6.0f);
        } else {
            advert->Skip();
        }
    }
    engine.Step();
    EXPECT_EQ(chest._keyWeHave, c.granted ? 3 : 0);
    EXPECT_EQ(Shown(chest.adsButton), !c.granted) << "the offer stays until it pays";
    // The prize box is picked when further keys are granted, so there is nothing more to check
    // after a refusal.
    if (!c.granted) return;
    ASSERT_NE(chest._prizeBox, BoxPanel::kNoBox);
    EXPECT_FALSE(chest._boxOpen.at(chest._prizeBox)) << "the prize is in an unopened box";
}

INSTANTIATE_TEST_SUITE_P(Chest, KeyOfferTest,
                         testing::Values(OfferCase{"Watched", true, true, true},
                                         OfferCase{"SkippedAfterItStarted", true, false, false},
                                         OfferCase{"NoAdvertReady", false, false, false}),
                         testing_support::CaseName());

// Follows the nine boxes in three rounds of three: 3 open, then 6, then 9. The offer returns after
// the second round and stays away after the third, when no box is left.
TEST_F(ChestTest, ASecondOfferComesOnlyWhileAtMostSixBoxesAreOpen) {
    BoxPanel& chest = Chest();
    StepSeconds(1.0f);
    Open(chest, 0, 3);
    chest.AddKeyNoAds();
    const int prize = chest._prizeBox;
    std::vector<int> coinBoxes;
    // Of nine boxes, three are open and one holds the prize, which leaves five coin boxes. Three
    // go in the second round; the last two and the prize box fill the third.
    for (int box = 0; box < 9; ++box)
        if (!chest._boxOpen[box] && box != prize) coinBoxes.push_back(box);
    for (int i = 0; i < 3; ++i)
        chest.Box(coinBoxes[i]);
    EXPECT_TRUE(Shown(chest.adsButton)) << "the keys ran out with six open";
    chest.AddKeyNoAds();
    EXPECT_EQ(chest._prizeBox, prize) << "the prize is chosen once";
    for (int i = 3; i < 5; ++i)
        chest.Box(coinBoxes[i]);
    chest.Box(prize);
    EXPECT_EQ(Opened(chest), 9);
    EXPECT_FALSE(Shown(chest.adsButton)) << "no third advert";
}

// Unlocks skins 2 to 7, the range the prize is drawn from, so that whichever skin comes up is one
// already owned and must still be equipped.
TEST_F(ChestTest, ThePrizeBoxEquipsTheSkinEvenWhenItWasUnlockedAlready) {
    std::vector<std::string> seeds{"Key=3"};
    for (int skin = 2; skin <= 7; ++skin)
        seeds.push_back(std::string(game::SkinLocks::kLockedPrefix) + std::to_string(skin) + "=1");
    BoxPanel& chest = Chest(seeds);
    StepSeconds(1.0f);
    Open(chest, 0, 3);
    chest.AddKeyNoAds();
    ASSERT_NE(chest._prizeBox, BoxPanel::kNoBox);
    EXPECT_FALSE(chest._boxOpen.at(chest._prizeBox));
    const int before = coins();
    chest.Box(chest._prizeBox);
    EXPECT_EQ(store().GetInt(game::SkinLocks::kSelected, -1), chest._skinToGet);
    EXPECT_GE(chest._skinToGet, 2);
    EXPECT_LE(chest._skinToGet, 7);
    EXPECT_TRUE(chest.skinReward->activeSelf());
    EXPECT_TRUE(chest.prize->activeSelf());
    // The "no thanks" text is checked after one more frame, giving the panel a chance to react to
    // the win.
    engine.Step();
    EXPECT_FALSE(chest.noThanksText->activeSelf()) << "a skin is won";
    EXPECT_EQ(coins(), before) << "the prize box pays no coins";
}

TEST_F(ChestTest, TheSpaceKeyAfterTheLastBoxChoosesNoPrize) {
    BoxPanel& chest = Chest();
    StepSeconds(1.0f);
    // Writing the count directly lets all nine boxes be opened without an offer ever being taken,
    // so no prize has been chosen when the space key is pressed.
    chest._keyWeHave = 9;
    Open(chest, 0, 9);
    engine.keyboard().Press(' ');
    // The step has to fall between press and release, or no frame would run with the key held
    // down.
    engine.Step();
    engine.keyboard().Release(' ');
    EXPECT_EQ(chest._prizeBox, BoxPanel::kNoBox);
    EXPECT_EQ(chest._keyWeHave, 3);
    EXPECT_EQ(chest.Prize(), BoxPanel::kNoBox);
}

class CardsTest : public BonusGameTest {
  protected:
    // With no "Key" seed the level leads to the cards instead of the chest.
    Card& Cards(std::vector<std::string> seeds = {}) {
        WinAndReachTheBonusGame(std::move(seeds));
        EXPECT_TRUE(Card::Instance && Card::Instance->gameObject().activeInHierarchy());
        return *Card::Instance;
    }
    // Cards are counted from 0. Of a card's children, 0 is the coin face, 2 the cover, 3 the skin
    // face and 4 the advert offer.
    static bool Shown(const Card& cards, int card, int child) {
        return cards.cards.at(card)->child(child)->activeSelf();
    }
    // The rewarded advert for a further card, watched.
    void TurnThroughAdvert(Card& cards, int card) {
        // Takes a position from 0, unlike GetReward, whose cards are numbered from 1. The reward
        // arrives only after the six seconds have been stepped.
        cards.Free(card);
        StepSeconds(6.0f);
    }
};

TEST_F(CardsTest, EveryCardIsWorthOneHundredToSixHundredAndTheFreeOnePaysItsValue) {
    Card& cards = Cards();
    ASSERT_EQ(cards.coinToAdd.size(), 3u);
    for (int card = 0; card < 3; ++card) {
        const int value = cards.coinToAdd[card];
        EXPECT_TRUE(value % 100 == 0 && value >= 100 && value <= 600) << value;
        EXPECT_EQ(cards.coins[card]->text, "+" + std::to_string(value));
    }
    EXPECT_EQ(store().GetInt("Cards" + std::to_string(game::GameManager::Instance->level), 0), 1);
    EXPECT_FALSE(cards.continueButton->gameObject().activeSelf());
    const int before = coins();
    // Card 2 is position 1, so coinToAdd[1] is what gets paid. The call for card 3 follows at once
    // and must add nothing, as the free choice is used up.
    cards.GetReward(2);
    cards.GetReward(3);
    EXPECT_EQ(coins(), before + cards.coinToAdd[1]) << "one free card";
    EXPECT_FALSE(Shown(cards, 1, 2)) << "its cover is gone";
    EXPECT_TRUE(cards.continueButton->gameObject().activeSelf());
    EXPECT_TRUE(Shown(cards, 0, 4) && Shown(cards, 2, 4)) << "the others offer an advert";
    EXPECT_NE(cards._skinNum, 1) << "the skin is never on the free card";
}

TEST(CardSkin, TheSkinDrawnOnTheFreeCardMovesToTheNextCard) {
    EXPECT_EQ(Card::SkinCardFor(0, 0), 1);
    EXPECT_EQ(Card::SkinCardFor(1, 1), 2) << "card 2 chosen, skin drawn on 2: card 3";
    // The last position wraps round to the first, so the result stays within 0 to 2.
    EXPECT_EQ(Card::SkinCardFor(2, 2), 0);
    EXPECT_EQ(Card::SkinCardFor(0, 2), 2) << "drawn elsewhere, it stays";
}

TEST_F(CardsTest, TheSkinCardTurnedThroughAnAdvertUnlocksAndEquipsItsSkin) {
    Card& cards = Cards();
    cards.GetReward(1);
    // These two are fatal because the skin card's position is used as an index below, and without
    // a skin card there is none.
    ASSERT_NE(cards._skinNum, Card::kNoSkinCard);
    ASSERT_GE(cards.skinShowed, 8);
    EXPECT_TRUE(Shown(cards, cards._skinNum, 3)) << "its skin face";
    EXPECT_FALSE(Shown(cards, cards._skinNum, 0)) << "no coin face";
    const int before = coins();
    TurnThroughAdvert(cards, cards._skinNum);
    EXPECT_TRUE(game::SkinLocks::IsUnlocked(store(), cards.skinShowed));
    EXPECT_EQ(store().GetInt(game::SkinLocks::kSelected, -1), cards.skinShowed);
    EXPECT_EQ(coins(), before);
    EXPECT_FALSE(Shown(cards, cards._skinNum, 4)) << "its offer is gone";
}

TEST_F(CardsTest, WithEveryRareSkinUnlockedTheCardsHoldOnlyCoinsAndAnAdvertCardPaysItsCoins) {
    Card& cards = Cards(RareSkinsUnlocked({}));
    EXPECT_EQ(cards.skinShowed, Card::kNoSkinCard);
    const int worn = store().GetInt(game::SkinLocks::kSelected, -1);
    // Takes position 1 for free, which leaves position 0 face down for the advert turn below.
    cards.GetReward(2);
    EXPECT_EQ(cards._skinNum, Card::kNoSkinCard);
    for (int card = 0; card < 3; ++card)
        EXPECT_FALSE(Shown(cards, card, 3)) << card;
    // Card 1 (position 0) is the one a skin index of 0 would wrongly name.
    const int before = coins();
    TurnThroughAdvert(cards, 0);
    EXPECT_EQ(coins(), before + cards.coinToAdd[0]);
    EXPECT_EQ(store().GetInt(game::SkinLocks::kSelected, -1), worn) << "no skin is equipped";
    TurnThroughAdvert(cards, 0);
    EXPECT_EQ(coins(), before + cards.coinToAdd[0]) << "a card turns once";
}

}  // namespace
