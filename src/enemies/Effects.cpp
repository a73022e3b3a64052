/*
 * Creates a short-lived effect object and schedules its removal through a delayed call tied to the
 * owner.
 */
#include "enemies/Effects.h"

#include "platform/core/Engine.h"
#include "platform/scene/SceneManager.h"
#include "platform/tween/Tween.h"

namespace game {

engine::GameObject* SpawnEffect(engine::Component& owner, const engine::TemplateRef& effect,
                                const glm::vec3& position, float seconds) {
    engine::SceneManager* scenes = owner.engine().GetSystem<engine::SceneManager>();
    if (!effect || !scenes) return nullptr;
    engine::GameObject* instance =
        scenes->Instantiate(effect, position, glm::quat(1.0f, 0.0f, 0.0f, 0.0f));
    if (!instance) return nullptr;
    // The callback holds a handle instead of a raw pointer, so an effect destroyed earlier is
    // skipped rather than destroyed again.
    engine::DelayedCall(owner, seconds, [spawned = engine::Handle<engine::GameObject>(instance)] {
        if (spawned) spawned->engine().Destroy(*spawned);
    });
    return instance;
}

}  // namespace game
