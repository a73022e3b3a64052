/*
 * Spawns a camera from the template when the component starts, turns it to the boss's face and
 * parents it to the boss; disabling the component destroys that camera.
 */
#include "ui/BossPortrait.h"

#include <glm/gtc/quaternion.hpp>

#include "enemies/Boss.h"
#include "platform/core/Engine.h"
#include "platform/log/Log.h"
#include "platform/scene/SceneManager.h"

namespace game {

void BossPortrait::OnStart() {
    Boss* boss = engine().FindObjectOfType<Boss>();
    engine::SceneManager* scenes = engine().GetSystem<engine::SceneManager>();
    if (!boss || !scenes || !camera) {
        if (!camera) engine::Log::Warning("BossPortrait: no camera template; no portrait");
        return;
    }
    // A boss without a head object is framed around its own position instead.
    const engine::GameObject& head = boss->head ? *boss->head : boss->gameObject();
    const glm::vec3 face = head.transform().position() + glm::vec3(0.0f, rise, 0.0f);
    // The offset follows the boss's forward, not the head's, so a turned head does not move the
    // camera sideways.
    const glm::vec3 eye = face + boss->transform().forward() * distance;
    engine::GameObject* made = scenes->Instantiate(camera, eye, glm::quat(1, 0, 0, 0));
    if (!made) return;
    made->transform().LookAt(face);
    made->SetParent(&boss->gameObject(), true);
    camera_ = made;
}

void BossPortrait::OnDisable() {
    if (camera_) engine().Destroy(*camera_);
}

}  // namespace game
