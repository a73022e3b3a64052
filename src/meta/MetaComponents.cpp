#include "meta/MetaComponents.h"

#include "meta/CoinAnimation.h"
#include "meta/KeyAnimation.h"
#include "meta/KeyFirstTimeManager.h"
#include "meta/Skin.h"
#include "platform/core/ComponentRegistry.h"

namespace game {

namespace {

template <class Owner>
void RegisterBurstOwner(const char* name, const char* templateField) {
    engine::ComponentRegistry::Global()
        .Register<Owner>(name)
        .Field(templateField, &FlyToCounter::coin)
        .Field("coinCount", &FlyToCounter::coinCount);
}

}  // namespace

void RegisterMetaComponents() {
    engine::ComponentRegistry& registry = engine::ComponentRegistry::Global();
    registry.Register<Skin>("Skin");
    RegisterBurstOwner<CoinAnimation>("CoinAnimation", "coin");
    RegisterBurstOwner<KeyAnimation>("KeyAnimation", "key");
    registry.Register<CoinAnimation>("CoinAnimation").Operation("GetCoin", &CoinAnimation::GetCoin);
    registry.Register<KeyAnimation>("KeyAnimation").Operation("GetKey", &KeyAnimation::GetKey);
    registry.Register<KeyFirstTimeManager>("KeyFirstTimeManager")
        .Field("panel", &KeyFirstTimeManager::panel)
        .Field("backPanel", &KeyFirstTimeManager::backPanel)
        .Operation("ActivateFirstTimePanel", &KeyFirstTimeManager::ActivateFirstTimePanel)
        .Operation("DeactivateFirstTimePanel", &KeyFirstTimeManager::DeactivateFirstTimePanel)
        .Operation("ShowPanel", &KeyFirstTimeManager::ShowPanel);
}

}  // namespace game
