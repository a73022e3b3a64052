#pragma once

#include "platform/core/Event.h"

namespace engine {
class KeyValueStore;
}

namespace game {

// The coin and key balances, kept in the persistent store as "Coin" and "Key". There is no wallet
// object: every payment goes through these functions, which read, change and write the stored
// value in one step and then tell the HUD's coin counter (GameManager::coinWeHaveSaved, which
// subscribes to `CoinsChanged`) to follow. Coins saturate at the largest 32-bit value and never
// wrap.
//
//   Wallet::CreditCoins(engine().store(), 200, Wallet::Counter::Shift);
//   if (Wallet::SpendCoins(engine().store(), price, Wallet::Counter::Reread)) Unlock(skin);
//
// Bursts flying to the counter (CoinAnimation, KeyAnimation) and daily challenge reports are the
// caller's, as each payment asks.
class Wallet {
  public:
    // How the HUD counter's target follows a change: read again from the store, or moved by the
    // amount changed (so a counter still running keeps its own pace).
    enum class Counter { Reread, Shift };

    // Raised, in the state of the newest engine, after every change of the coin balance: the
    // rule the counter follows, the new balance and the change.
    struct CoinsChanged : engine::Event<Counter, int, int> {};

    static int Coins(const engine::KeyValueStore& store);
    static int Keys(const engine::KeyValueStore& store);

    // Adds `amount` (0 or more; a negative amount is logged and ignored) and answers the new
    // balance.
    static int CreditCoins(engine::KeyValueStore& store, int amount, Counter counter);
    // Takes `amount` when the balance holds it, leaving at least 0; with fewer coins (or a
    // negative amount) nothing changes and it answers false.
    static bool SpendCoins(engine::KeyValueStore& store, int amount, Counter counter);

    // One key more; a chest spends them all.
    static void AddKey(engine::KeyValueStore& store);
    static void UseKeys(engine::KeyValueStore& store);
};

}  // namespace game
