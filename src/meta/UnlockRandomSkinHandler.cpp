/*
 * Sells random locked skins by tier. UpdateButton sets the tier, its price and whether the button
 * shows; UnlockRandomSkin then charges that stored price, draws a skin, unlocks it, turns the
 * pages to it and raises the tier's purchase count. The counts live in the key-value store and are
 * read back in OnStart, so prices keep their rise between sessions.
 */
#include "meta/UnlockRandomSkinHandler.h"

#include <algorithm>
#include <string>

#include "flow/GameManager.h"
#include "meta/Picture.h"
#include "meta/Shop.h"
#include "meta/SkinLocks.h"
#include "meta/SkinsScrollPanel.h"
#include "platform/core/Engine.h"
#include "platform/log/Log.h"
#include "platform/store/KeyValueStore.h"
#include "services/Wallet.h"

namespace game {

namespace {

// A run of skin numbers, both ends included, and the store key of its purchase count. The order of
// the tiers matches the price and count arrays below, which share one index.
struct Tier {
    int first, last;
    const char* countKey;
};
constexpr Tier kTiers[] = {{0, 3, "UnlockRandomSkinRareCount"},
                           {4, 7, "UnlockRandomSkinEpicCount"},
                           {8, 20, "UnlockRandomSkinLegendaryCount"}};

const Tier& TierOf(int index) {
    return kTiers[std::clamp(index, 0, 2)];
}

bool InWorldOne() {
    const GameManager* manager = GameManager::Instance.Get();
    return manager && manager->world == 1;
}

}  // namespace

void UnlockRandomSkinHandler::OnStart() {
    Instance = this;
    SetShown(unlockBtn, true);
    const engine::KeyValueStore& store = engine().store();
    rarePurchaseCount = store.GetInt(kTiers[0].countKey, 0);
    epicPurchaseCount = store.GetInt(kTiers[1].countKey, 0);
    legendaryPurchaseCount = store.GetInt(kTiers[2].countKey, 0);
}

bool UnlockRandomSkinHandler::CanGrant(int tier) const {
    // Tested before the range lookup, because TierOf clamps and would take a tier above 2 as 2.
    if (tier >= 2 && InWorldOne()) return false;
    const Tier& range = TierOf(tier);
    return !SkinLocks::AllUnlocked(engine().store(), range.first, range.last);
}

void UnlockRandomSkinHandler::UpdateButton(int tier) {
    engine::Log::Info("Update Button {}", tier);
    skinTypeIndex = std::clamp(tier, 0, 2);
    const int bases[] = {rarePrizeBase, epicPrizeBase, legendaryPrizeBase};
    const int counts[] = {rarePurchaseCount, epicPurchaseCount, legendaryPurchaseCount};
    const double base = bases[skinTypeIndex];
    // With a base of 50, one purchase gives 62.5, which the cast cuts to 62; two give 75.
    skinPrice = static_cast<int>(base + base * counts[skinTypeIndex] * 0.25);
    SetShown(unlockBtn, CanGrant(skinTypeIndex));
    if (unlockBtnText) unlockBtnText->text = std::to_string(skinPrice);
}

void UnlockRandomSkinHandler::UnlockRandomSkin() {
    // Checked before paying: a tier with nothing to give takes no coins.
    if (!CanGrant(skinTypeIndex)) {
        SetShown(unlockBtn, false);
        return;
    }
    engine::KeyValueStore& store = engine().store();
    if (!Wallet::SpendCoins(store, skinPrice, Wallet::Counter::Shift)) return;
    const Tier& range = TierOf(skinTypeIndex);
    // The draw needs a list that is not empty, which the CanGrant check above stands for.
    const std::vector<int> locked = SkinLocks::Locked(store, range.first, range.last);
    const int skin = locked[static_cast<std::size_t>(
        engine().random().Range(0, static_cast<int>(locked.size())))];
    Shop* shop = Shop::Instance.Get();
    if (shop) {
        shop->UnlockSkin(skin);
    } else {
        SkinLocks::Unlock(store, skin);
    }
    // Pages hold four skins, so skin 13 is on page 3.
    if (SkinsScrollPanel* pages = skinPanel.Get()) pages->GoToIndex(skin / 4);
    int* counts[] = {&rarePurchaseCount, &epicPurchaseCount, &legendaryPurchaseCount};
    const int bought = ++*counts[skinTypeIndex];
    store.SetInt(range.countKey, bought);
    // Must follow the increment: it works out the next price from the new count and hides the
    // button if that was the tier's last locked skin.
    UpdateButton(skinTypeIndex);
    if (shop) shop->Skins(skin);
}

}  // namespace game
