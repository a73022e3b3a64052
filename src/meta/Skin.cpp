#include "meta/Skin.h"

#include "meta/CoinAnimation.h"
#include "meta/Wallet.h"
#include "platform/core/Engine.h"
#include "platform/log/Log.h"

namespace game {

namespace {

constexpr float kChestGoneAfter = 1.0f;

}  // namespace

void Skin::Getit() {
    if (collected) return;
    collected = true;
    if (key) {
        Wallet::AddKey(engine().store());
        engine().Destroy(gameObject());
    } else if (chest) {
        engine::Log::Info("Chest picked");
        Wallet::CreditCoins(engine().store(), kChestCoins, Wallet::Counter::Shift);
        if (CoinAnimation* burst = CoinAnimation::Instance.Get()) burst->GetCoin();
        engine().Destroy(gameObject(), kChestGoneAfter);
    }
}

}  // namespace game
