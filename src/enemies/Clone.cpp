/*
 * Spawns a smoke effect for four seconds, adding 90 degrees to its y and z angles and setting its
 * scale to 3.
 */
#include "enemies/Clone.h"

#include "enemies/Effects.h"
#include "platform/core/GameObject.h"

namespace game {

void Clone::Smoke() {
    engine::GameObject* cloud = SpawnEffect(*this, smoke, transform().position(), 4.0f);
    if (!cloud) return;
    engine::Transform& puff = cloud->transform();
    puff.SetLocalEulerAngles(puff.localEulerAngles() + glm::vec3(0.0f, 90.0f, 90.0f));
    puff.SetLocalScale(glm::vec3(3.0f));
}

}  // namespace game
