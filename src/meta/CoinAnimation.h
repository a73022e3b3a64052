#pragma once

#include "daily/DailyChallengesHandler.h"
#include "meta/FlyToCounter.h"
#include "platform/core/Engine.h"

namespace game {

// Coins flying to the HUD's coin counter (tagged "Coin Icon") after a payment made in play.
class CoinAnimation : public FlyToCounter {
  public:
    static inline engine::Handle<CoinAnimation> Instance;

    CoinAnimation() : FlyToCounter({1.0f, 0.5f, "Coin Icon"}) {}

    // One burst of coins from the touch point.
    void GetCoin() { StartBurst(); }

  protected:
    void OnCreate() override {
        Instance = this;
        engine().State<DailyChallengesHandler::RewardPaid>().Subscribe(*this,
                                                                       [this] { GetCoin(); });
        FlyToCounter::OnCreate();
    }
};

}  // namespace game
