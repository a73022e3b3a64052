/*
 * Swaps the scene's enemies for randomly drawn designs, one at a time, in a routine that
 * SetupEnemies starts and StopSetupEnemies cuts short. `onSetupEnemies` marks a run in progress
 * and keeps a second from starting beside it, while `progress` reports how far it has come.
 */
#include "meta/Worlds.h"

#include "enemies/Enemy.h"
#include "flow/GameManager.h"
#include "people/People.h"
#include "platform/core/Engine.h"
#include "platform/physics/Rigidbody.h"
#include "platform/scene/SceneManager.h"

namespace game {

namespace {

constexpr float kReplaceEvery = 0.1f;  // seconds between two replaced enemies

}  // namespace

void Worlds::OnCreate() {
    _manager = engine().FindObjectOfType<GameManager>();
}

void Worlds::SetupEnemies() {
    if (enemies.empty() || onSetupEnemies) return;
    // Set before the start, so that a routine that finds no enemies and ends at once can still
    // clear it.
    onSetupEnemies = true;
    progress = 0.0f;
    setup_ = StartRoutine(ReplaceEnemies());
}

void Worlds::StopSetupEnemies() {
    if (!onSetupEnemies) return;
    StopRoutine(setup_);
    // A stopped routine does not reach its own last line, so the flag is cleared here.
    onSetupEnemies = false;
}

engine::Routine Worlds::ReplaceEnemies() {
    // Handles rather than pointers, since an enemy may be gone by its turn after the waits. The
    // list is taken once, so replacements are not drawn again.
    std::vector<engine::Handle<Enemy>> found;
    for (Enemy* enemy : engine().FindObjectsOfType<Enemy>())
        found.emplace_back(enemy);
    engine::SceneManager* scenes = engine().GetSystem<engine::SceneManager>();
    for (std::size_t index = 0; index < found.size(); ++index) {
        Enemy* old = found[index].Get();
        if (old && scenes) {
            engine::GameObject& object = old->gameObject();
            // Everything the replacement inherits is copied before the old object is destroyed.
            const glm::vec3 position = object.transform().position();
            const glm::quat rotation = object.transform().rotation();
            engine::GameObject* group = object.parent();
            const bool running = old->run;
            const engine::Handle<People> hostage = old->hostage;
            engine().Destroy(object);
            const engine::TemplateRef& design =
                enemies[engine().random().Range(0, static_cast<int>(enemies.size()))];
            if (engine::GameObject* made = scenes->Instantiate(design, position, rotation, group)) {
                if (Enemy* replacement = made->GetComponent<Enemy>()) {
                    if (engine::Rigidbody* body = replacement->rb.Get()) body->isKinematic = true;
                    replacement->run = running;
                    replacement->hostage = hostage;
                }
            }
        }
        // Skipped enemies count too: after the first of four it is 0.25, and the last brings it to
        // 1.
        progress = static_cast<float>(index + 1) / static_cast<float>(found.size());
        co_await engine::WaitSeconds{kReplaceEvery};
    }
    onSetupEnemies = false;
}

}  // namespace game
