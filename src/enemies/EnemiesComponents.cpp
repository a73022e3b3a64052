#include "enemies/EnemiesComponents.h"

#include "enemies/Boss.h"
#include "enemies/EnemiesParent.h"
#include "enemies/Enemy.h"
#include "enemies/Helicopter.h"
#include "platform/core/ComponentRegistry.h"

namespace game {

void RegisterEnemiesComponents() {
    engine::ComponentRegistry& registry = engine::ComponentRegistry::Global();
    registry.Register<Enemy>("Enemy").Field("jump", &Enemy::jump).Field("head", &Enemy::head);
    registry.Register<EnemiesParent>("EnemiesParent").Field("num", &EnemiesParent::num);
    registry.Register<Helicopter>("Helicopter")
        .Field("move", &Helicopter::move)
        .Field("speed", &Helicopter::speed)
        .Field("topFan", &Helicopter::topFan)
        .Field("backFan", &Helicopter::backFan);
    registry.Register<Boss>("Boss").Field("head", &Boss::head);
}

}  // namespace game
