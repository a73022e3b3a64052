#include "enemies/Shield.h"

#include <cmath>

#include "enemies/Boss.h"
#include "enemies/Effects.h"
#include "hero/Player.h"
#include "platform/core/Engine.h"

namespace game {

void Shield::OnEnable() {
    if (activatedOnce_) return;
    activatedOnce_ = true;
    _originalScale = transform().localScale();
    // A boss's shield grows out of nothing as it pulses; an enemy's keeps its authored size so
    // the player sees what takes the web.
    if (parent) transform().SetLocalScale(glm::vec3(0.0f));
}

void Shield::OnUpdate() {
    if (!parent) return;
    const float pulse = std::cos(static_cast<float>(engine().time().time()));
    transform().SetLocalScale(_originalScale + glm::vec3(pulse));
}

void Shield::GetHit(engine::GameObject* web, glm::vec3 hitPoint) {
    if (web) {
        engine().Destroy(*web);
        if (Player* player = Player::Instance.Get()) player->RemoveShoot();
    }
    if (rope) engine().Destroy(*rope);
    rope = nullptr;
    SpawnEffect(*this, fx, hitPoint, 2.0f);
    if (!parent) gameObject().SetActive(false);
}

}  // namespace game
