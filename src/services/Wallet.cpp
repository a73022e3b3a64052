/*
 * Reads and writes both balances directly in the store, with no cached copy to keep in step. A
 * coin change is written first and announced second, so a listener that reads the store again
 * finds the new balance. Key changes raise no event.
 */
#include "services/Wallet.h"

#include <algorithm>
#include <cstdint>
#include <limits>

#include "platform/core/Engine.h"
#include "platform/log/Log.h"
#include "platform/store/KeyValueStore.h"

namespace game {

namespace {

constexpr char kCoin[] = "Coin";
constexpr char kKey[] = "Key";

// Callers add in 64 bits, where two ints cannot overflow, and clamp afterwards: 2147483600 + 100
// gives 2147483700, which is stored as 2147483647.
int Saturated(int64_t value) {
    return static_cast<int>(std::clamp<int64_t>(value, std::numeric_limits<int>::min(),
                                                std::numeric_limits<int>::max()));
}

void UpdateCounter(const engine::KeyValueStore& store, Wallet::Counter counter, int change) {
    engine::CurrentEngineState<Wallet::CoinsChanged>().Raise(counter, Wallet::Coins(store), change);
}

}  // namespace

int Wallet::Coins(const engine::KeyValueStore& store) {
    return store.GetInt(kCoin, 0);
}

int Wallet::Keys(const engine::KeyValueStore& store) {
    return store.GetInt(kKey, 0);
}

int Wallet::CreditCoins(engine::KeyValueStore& store, int amount, Counter counter) {
    if (amount < 0) {
        engine::Log::Error(
            "Wallet: a credit of {} coins is refused; spending goes through "
            "SpendCoins",
            amount);
        return Coins(store);
    }
    const int balance = Saturated(int64_t{Coins(store)} + amount);
    store.SetInt(kCoin, balance);
    UpdateCounter(store, counter, amount);
    return balance;
}

bool Wallet::SpendCoins(engine::KeyValueStore& store, int amount, Counter counter) {
    const int balance = Coins(store);
    // A negative amount would pass the balance test and add coins, so it is refused first. With 50
    // coins, a price of 80 changes nothing and a price of 50 leaves 0; the subtraction below
    // cannot overflow.
    if (amount < 0 || balance < amount) return false;
    store.SetInt(kCoin, balance - amount);
    UpdateCounter(store, counter, -amount);
    return true;
}

void Wallet::AddKey(engine::KeyValueStore& store) {
    store.SetInt(kKey, Saturated(int64_t{Keys(store)} + 1));
}

void Wallet::UseKeys(engine::KeyValueStore& store) {
    store.SetInt(kKey, 0);
}

}  // namespace game
