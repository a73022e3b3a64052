#pragma once

#include "platform/core/Component.h"
#include "platform/core/GameObject.h"
#include "platform/core/Handle.h"
#include "platform/ui/Text.h"

namespace game {

class SkinsScrollPanel;

// The shop's button that sells a random locked skin of the tier shown, for a price that rises by
// a quarter of the tier's base with every unlock bought there.
class UnlockRandomSkinHandler : public engine::Component {
  public:
    static inline engine::Handle<UnlockRandomSkinHandler> Instance;

    engine::Handle<engine::GameObject> unlockBtn;
    engine::Handle<engine::Text> unlockBtnText;
    engine::Handle<SkinsScrollPanel> skinPanel;  // the pages
    int rarePurchaseCount = 0, epicPurchaseCount = 0, legendaryPurchaseCount = 0;
    int rarePrizeBase = 0, epicPrizeBase = 0, legendaryPrizeBase = 0;
    int skinPrice = 0;      // the current price
    int skinTypeIndex = 0;  // the tier the price is for

    // The button: spends the price only when a skin can be drawn, and shows and equips it.
    void UnlockRandomSkin();
    void UpdateButton(int skinTypeIndex);

  protected:
    void OnStart() override;

  private:
    // Whether tier `tier` has a skin to sell here: not tier 2 in world 1, and one left locked.
    bool CanGrant(int tier) const;
};

}  // namespace game
