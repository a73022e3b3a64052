/*
 * Creates a short-lived effect and hands its delayed destruction to the engine at once, so a
 * caller has nothing to clean up and may ignore the returned pointer.
 */
#include "enemies/Effects.h"

#include "platform/core/Engine.h"
#include "platform/scene/SceneManager.h"

namespace game {

engine::GameObject* SpawnEffect(engine::Component& owner, const engine::TemplateRef& effect,
                                const glm::vec3& position, float seconds) {
    engine::SceneManager* scenes = owner.engine().GetSystem<engine::SceneManager>();
    if (!effect || !scenes) return nullptr;
    engine::GameObject* instance =
        scenes->Instantiate(effect, position, glm::quat(1.0f, 0.0f, 0.0f, 0.0f));
    if (instance) owner.engine().Destroy(*instance, seconds);
    return instance;
}

}  // namespace game
