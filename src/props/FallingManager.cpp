/*
 * Runs the bonus level as a chain of delayed calls, started once from OnUpdate when the
 * GameManager has started. Fire and Fall call each other until _fall has passed the children, then
 * EndGame reports the win to the Player. Keys and the skin drop on their own timers alongside.
 */
#include "props/FallingManager.h"

#include "flow/GameManager.h"
#include "hero/Player.h"
#include "platform/core/Engine.h"
#include "platform/physics/Rigidbody.h"
#include "platform/scene/SceneManager.h"

namespace game {

void FallingManager::OnStart() {
    // With falling set, the children are hidden and the sequence does not start.
    if (falling) {
        for (const auto& child : gameObject().children())
            child->SetActive(false);
    }
    if (fire) {
        for (const auto& flame : fire->children())
            flame->SetActive(false);
    }
}

void FallingManager::OnUpdate() {
    const GameManager* manager = GameManager::Instance.Get();
    if (!manager || !manager->start) return;
    if (!falling && !start) {
        start = true;
        Fire();
        Invoke("MakeKey", 4.0f);
        Invoke("MakeSkin", static_cast<float>(engine().random().Range(8, 10)));
    }
}

void FallingManager::Fire() {
    Invoke("Fall", 1.0f);
    if (fire && _fall < fire->childCount()) fire->child(_fall)->SetActive(true);
}

void FallingManager::Fall() {
    if (falling) return;
    // A child takes two seconds, one in Fire and one here. With two children, Fall runs at 1, 3
    // and 5 s, and the win comes at 6 s.
    if (_fall < gameObject().childCount()) {
        ++_fall;
        Invoke("Fire", 1.0f);
        return;
    }
    Invoke("EndGame", 1.0f);
}

void FallingManager::MakeKey() {
    // Three keys at most; the fourth call ends the chain.
    if (_key >= 3) return;
    ++_key;
    Drop(key);
    Invoke("MakeKey", static_cast<float>(engine().random().Range(4, 10)));
}

void FallingManager::MakeSkin() {
    Drop(skin);
}

void FallingManager::Drop(const engine::TemplateRef& source) {
    engine::SceneManager* scenes = engine().GetSystem<engine::SceneManager>();
    if (!scenes || !source || !dropPoint) return;
    engine::GameObject* pickup = scenes->Instantiate(source, dropPoint->transform().position(),
                                                     glm::quat(1.0f, 0.0f, 0.0f, 0.0f));
    engine::Rigidbody* body = pickup ? pickup->GetComponent<engine::Rigidbody>() : nullptr;
    if (!body) return;
    // Gravity needs a non-kinematic body, and the drag slows the drop.
    body->isKinematic = false;
    body->drag = 6.0f;
}

void FallingManager::EndGame() {
    if (Player* hero = Player::Instance.Get()) hero->RealWin();
}

}  // namespace game
