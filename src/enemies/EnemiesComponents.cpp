#include "enemies/EnemiesComponents.h"

#include "enemies/Boss.h"
#include "enemies/EnemiesParent.h"
#include "enemies/Enemy.h"
#include "platform/core/ComponentRegistry.h"

namespace game {

void RegisterEnemiesComponents() {
    engine::ComponentRegistry& registry = engine::ComponentRegistry::Global();
    registry.Register<Enemy>("Enemy").Field("jump", &Enemy::jump).Field("head", &Enemy::head);
    registry.Register<EnemiesParent>("EnemiesParent").Field("num", &EnemiesParent::num);
    registry.Register<Boss>("Boss").Field("head", &Boss::head);
}

}  // namespace game
