#include "meta/Skin.h"

#include "platform/core/Engine.h"
#include "platform/log/Log.h"
#include "platform/store/KeyValueStore.h"

namespace game {

namespace {

constexpr float kChestGoneAfter = 1.0f;

void Add(engine::KeyValueStore& store, const char* balance, int amount) {
    store.SetInt(balance, store.GetInt(balance, 0) + amount);
}

}  // namespace

void Skin::Getit() {
    if (collected) return;
    collected = true;
    if (key) {
        Add(engine().store(), "Key", 1);
        engine().Destroy(gameObject());
    } else if (chest) {
        engine::Log::Info("Chest picked");
        Add(engine().store(), "Coin", kChestCoins);
        engine().Destroy(gameObject(), kChestGoneAfter);
    }
}

}  // namespace game
