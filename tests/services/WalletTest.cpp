/*
 * Opens the first world on a fresh install and checks the coin and key balances, the HUD's coin
 * counter, the bursts that fly to the icons and the guidance shown for a first key. The balance
 * tests call Wallet on the engine's store and compare it with the counter kept by the game
 * manager. The others move the pointer and run a set number of frames, then look at the state of
 * the scene's own animation and guidance objects.
 */
#include <gmock/gmock.h>

#include <limits>

#include "flow/GameManager.h"
#include "meta/CoinAnimation.h"
#include "meta/KeyAnimation.h"
#include "meta/KeyFirstTimeManager.h"
#include "platform/store/KeyValueStore.h"
#include "platform/ui/RectTransform.h"
#include "services/Wallet.h"
#include "support/CaseName.h"
#include "support/PlayedWorld.h"

namespace {

using game::Wallet;
constexpr int kMaxCoins = std::numeric_limits<int>::max();

// World 1 of the game's content on a fresh install, its HUD showing and the level not started.
class WalletTest : public testing_support::PlayedWorldFixture {
  protected:
    void SetUp() override { Open("World1V1", {}, {}, false); }
    engine::KeyValueStore& store() { return engine.store(); }
    game::GameManager& manager() { return *game::GameManager::Instance; }
    // The element must have a RectTransform, as the result of GetComponent is used unchecked. The
    // tests use this point both as the goal of a burst and as the place to tap.
    glm::vec2 CentreOf(const engine::GameObject& element) {
        return element.GetComponent<engine::RectTransform>()->screenRect().center();
    }
};

TEST_F(WalletTest, AFreshInstallHoldsNothing) {
    EXPECT_EQ(Wallet::Coins(store()), 0);
    EXPECT_EQ(Wallet::Keys(store()), 0);
    EXPECT_EQ(manager().coinWeHaveSaved, 0);
}

struct ChangeCase {
    std::string name;
    int balance;
    bool spend;  // else a credit
    int amount;
    Wallet::Counter counter;
    int balanceAfter;
    // SpendCoins returns this. A credit has no result to compare, so its cases hold true, even the
    // one that is refused.
    bool changed;
    int counterAfter;  // the HUD target, which stood at 50 before
};

class BalanceRuleTest : public WalletTest, public testing::WithParamInterface<ChangeCase> {};

TEST_P(BalanceRuleTest, ChangesTheStoredBalanceAndTheCounterAsAsked) {
    const ChangeCase& c = GetParam();
    store().SetInt("Coin", c.balance);
    // The counter starts at a number that differs from the stored balances, so the two ways of
    // updating it can be told apart: after a credit of 200 on 600, Reread gives 800 and Shift
    // gives 250.
    manager().coinWeHaveSaved = 50;
    bool changed = true;
    if (c.spend) {
        changed = Wallet::SpendCoins(store(), c.amount, c.counter);
    } else {
        Wallet::CreditCoins(store(), c.amount, c.counter);
    }
    EXPECT_EQ(changed, c.changed);
    EXPECT_EQ(store().GetInt("Coin", -1), c.balanceAfter);
    EXPECT_EQ(manager().coinWeHaveSaved, c.counterAfter);
}

using Counter = Wallet::Counter;
// Shift does not stop at zero: 50 less 1000 gives -950, although the stored balance only falls
// from 1500 to 500. A credit of 1000 on ten below the largest int would overflow, so it is held at
// that largest value. A refused change leaves both the balance and the counter as they were.
INSTANTIATE_TEST_SUITE_P(
    Wallet, BalanceRuleTest,
    testing::Values(
        ChangeCase{"CreditRereadsTheCounter", 600, false, 200, Counter::Reread, 800, true, 800},
        ChangeCase{"CreditShiftsTheCounter", 600, false, 200, Counter::Shift, 800, true, 250},
        ChangeCase{"SpendingTheWholeBalanceLeavesNothing", 600, true, 600, Counter::Reread, 0, true,
                   0},
        ChangeCase{"SpendingOneCoinMoreChangesNothing", 600, true, 601, Counter::Reread, 600, false,
                   50},
        ChangeCase{"SpendShiftsTheCounterDown", 1500, true, 1000, Counter::Shift, 500, true, -950},
        ChangeCase{"CreditSaturatesAtTheLargestBalance", kMaxCoins - 10, false, 1000,
                   Counter::Reread, kMaxCoins, true, kMaxCoins},
        ChangeCase{"ANegativeCreditIsRefused", 600, false, -100, Counter::Reread, 600, true, 50},
        ChangeCase{"ANegativeSpendIsRefused", 600, true, -100, Counter::Reread, 600, false, 50}),
    testing_support::CaseName());

TEST_F(WalletTest, KeysAddUpAndAChestSpendsThemAll) {
    for (int i = 0; i < 4; ++i)
        Wallet::AddKey(store());
    EXPECT_EQ(Wallet::Keys(store()), 4);
    Wallet::UseKeys(store());
    EXPECT_EQ(Wallet::Keys(store()), 0);
}

// Five copies scatter around the touch point, then fly to the icon and hide there; a second
// burst started while the first flies runs on its own.
TEST_F(WalletTest, BurstsFlyFromTheTouchToTheirCounterAndHide) {
    game::CoinAnimation& coins = *game::CoinAnimation::Instance;
    game::KeyAnimation& keys = *game::KeyAnimation::Instance;
    const engine::GameObject* coinIcon = engine.FindWithTag("Coin Icon");
    ASSERT_NE(coinIcon, nullptr);
    EXPECT_EQ(coins._coinPoint, CentreOf(*coinIcon));
    EXPECT_EQ(keys._coinPoint, CentreOf(*engine.FindWithTag("Key Icon")));

    // The pointer is moved and a frame stepped before GetCoin, so that the burst starts from the
    // new position.
    engine.pointer().Move({100, 300});
    engine.Step();
    coins.GetCoin();
    ASSERT_EQ(coins.coinsEffect.size(), 1u);
    // This refers into coinsEffect and is not used after the second GetCoin, which adds another
    // burst there.
    const game::CounterBurst& first = coins.coinsEffect[0];
    ASSERT_EQ(first.coins.size(), 5u);
    for (std::size_t i = 0; i < 5; ++i) {
        EXPECT_EQ(first.positions[i], glm::vec2(100, 300));
        EXPECT_TRUE(first.coins[i]->activeSelf());
        EXPECT_EQ(first.coins[i]->parent(), &coins.gameObject());
        // Each copy may scatter at most 96 units from the touch point; the small extra allows for
        // rounding in float.
        EXPECT_LE(glm::distance(glm::vec2(first.targets[i]), glm::vec2(100, 300)),
                  0.1f * 960.0f + 1e-3f);
    }
    // Ten frames leave the first burst still in flight when the second one starts.
    engine.Run(10);
    engine.pointer().Move({400, 500});
    engine.Step();
    coins.GetCoin();
    keys.GetKey();
    ASSERT_EQ(coins.coinsEffect.size(), 2u);
    EXPECT_EQ(coins.coinsEffect[1].positions[0], glm::vec2(400, 500));
    EXPECT_EQ(keys.coinsEffect[0].coins[0]->transform().localScale(), glm::vec3(1.5f));

    // Three hundred frames, five seconds at 60 a second, are enough for the three bursts to
    // arrive.
    engine.Run(300);
    // The casts to the shared base give the list a single element type, so coins and keys go
    // through the same checks.
    for (const game::FlyToCounter* owner :
         {static_cast<game::FlyToCounter*>(&coins), static_cast<game::FlyToCounter*>(&keys)}) {
        for (const game::CounterBurst& burst : owner->coinsEffect) {
            for (std::size_t i = 0; i < burst.coins.size(); ++i) {
                EXPECT_TRUE(burst.setTarget[i]);
                EXPECT_EQ(burst.positions[i], owner->_coinPoint);
                EXPECT_FALSE(burst.coins[i]->activeSelf());
            }
        }
    }
    // Two coin bursts of five copies each make ten children; none is destroyed on arrival.
    EXPECT_EQ(coins.gameObject().childCount(), 10) << "the copies stay, hidden";
}

TEST_F(WalletTest, TheFirstKeyGuidanceFreezesTheGameLateUntilClosed) {
    game::KeyFirstTimeManager& guidance = *game::KeyFirstTimeManager::Instance;
    guidance.ActivateFirstTimePanel();
    // At 60 frames a second the panel is still hidden after 23 frames and shown after 25, about
    // 0.42 seconds, so the delay ends between the two.
    engine.Run(23);  // 0.38 s
    EXPECT_FALSE(guidance.panel->activeSelf());
    EXPECT_EQ(engine.time().timeScale(), 1.0f);
    engine.Run(2);
    EXPECT_TRUE(guidance.panel->activeSelf());
    EXPECT_TRUE(guidance.backPanel->activeSelf());
    EXPECT_EQ(engine.time().timeScale(), 0.0f);

    // The time scale is 0 at this point, so the button has to respond while game time stands
    // still. Closing hides both panels and sets the scale back to 1.
    Tap(CentreOf(*guidance.panel->Find("Close Button")));
    EXPECT_FALSE(guidance.panel->activeSelf());
    EXPECT_FALSE(guidance.backPanel->activeSelf());
    EXPECT_EQ(engine.time().timeScale(), 1.0f);
}

}  // namespace
