#pragma once

#include <string>

#include "platform/core/Component.h"
#include "platform/core/Event.h"
#include "platform/core/GameObject.h"
#include "platform/core/Handle.h"

namespace game {

// Chooses which in-scene advertising provider's placements are active: provider A in France
// or on a coin toss, provider B otherwise; provider C never.
class AdVarianteAB : public engine::Component {
  public:
    engine::Handle<engine::GameObject> inGameAdsObjectA, inGameAdsObjectB, inGameAdsObjectC;
    std::string countryCode = "NoCountry";
    engine::Event<> onCountryCodeFetchResult;

    void GetPlayerCountryCode();
    void SetAdActive();

  protected:
    void OnCreate() override;
    void OnStart() override { GetPlayerCountryCode(); }
};

}  // namespace game
