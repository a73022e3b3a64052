/*
 * Swaps an intact pane for a shattered copy and sets the copy's pieces loose. Collisions and
 * trigger contacts both pass through TouchedBy, which ignores them until the delayed Arm call has
 * set `_start`. Shatter checks only `_oneTime`, so a direct call breaks the pane even before it is
 * armed.
 */
#include "props/Windows.h"

#include "feedback/SoundManager.h"
#include "platform/core/Engine.h"
#include "platform/log/Log.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Collision.h"
#include "platform/scene/SceneManager.h"
#include "props/WindowsParts.h"
#include "services/PhysicsLayers.h"

namespace game {

void Windows::OnStart() {
    Invoke("Arm", kArmedAfter);
}

void Windows::OnCollisionEnter(const engine::Collision& collision) {
    if (collision.collider) TouchedBy(collision.collider->gameObject());
}

// The hero's body and an enemy's falling parts pass through the pane's trigger.
void Windows::OnTriggerEnter(engine::Collider& other) {
    TouchedBy(other.gameObject());
}

void Windows::TouchedBy(const engine::GameObject& other) {
    if (!_start) return;
    if (other.CompareTag("Player") || other.layer() == layers::kLiveEnemyPart) Shatter();
}

void Windows::Shatter() {
    // Several contacts can arrive for one pane; the flag lets just the first produce a sound and
    // shards.
    if (_oneTime) return;
    _oneTime = true;
    // The code below still reads this object's name and position, so it counts on the pane
    // outliving this call.
    engine().Destroy(gameObject());
    PlaySound(clip::galssBreak);
    engine::SceneManager* scenes = engine().GetSystem<engine::SceneManager>();
    if (!scenes || !windows) {
        engine::Log::Warning("Windows: '{}' has no shattered pane to show", gameObject().name());
        return;
    }
    // The copy takes the pane's position but not its rotation: this quaternion, w first, is the
    // identity.
    _windowsCracked =
        scenes->Instantiate(windows, transform().position(), glm::quat(1.0f, 0.0f, 0.0f, 0.0f));
    if (!_windowsCracked) return;
    // The shards fly apart on their own.
    std::vector<engine::GameObject*> shards;
    // SetParent(nullptr) takes a shard out of the children being walked, so the pointers are
    // gathered first and detached afterwards.
    for (const auto& shard : _windowsCracked->children())
        shards.push_back(shard.get());
    for (engine::GameObject* shard : shards) {
        shard->AddComponent<WindowsParts>();
        shard->SetParent(nullptr);
    }
}

}  // namespace game
