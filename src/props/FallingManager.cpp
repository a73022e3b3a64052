/*
 * Runs a bonus level in one of two modes once the game manager reports the start. In one, Fire and
 * Fall invoke each other by name, sharing the index _fall to pair flames with civilians, while
 * separate timers drop pickups. In the other, MakePeople fills girls once and OnLateUpdate watches
 * it. Both end in EndGame, which tells the hero.
 */
#include "props/FallingManager.h"

#include "flow/GameManager.h"
#include "hero/Player.h"
#include "people/PeopleFall.h"
#include "platform/core/Engine.h"
#include "platform/log/Log.h"
#include "platform/physics/Rigidbody.h"
#include "platform/scene/SceneManager.h"

namespace game {

void FallingManager::OnStart() {
    if (falling) {
        // The civilians of this mode come from templates, so the children are hidden.
        for (const auto& child : gameObject().children())
            child->SetActive(false);
    } else {
        bool warned = false;
        for (const auto& child : gameObject().children()) {
            PeopleFall* civilian = child->GetComponent<PeopleFall>();
            if (!civilian && !warned) {
                warned = true;
                engine::Log::Warning("FallingManager: '{}' has a child without a civilian",
                                     gameObject().name());
            }
            // A null entry is kept too, so that _fall still picks the matching child and flame;
            // Fall skips it but spends its turn.
            _peoples.emplace_back(civilian);
        }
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
    if (falling && !_oneTime) {
        _oneTime = true;
        MakePeople();
    }
}

void FallingManager::Fire() {
    // With two civilians, counting from the start: Fire at 0 and 2 s, falls at 1 and 3 s, a last
    // pass through Fire and Fall at 4 and 5 s, then EndGame at 6 s.
    Invoke("Fall", 1.0f);
    // The bound covers fewer flames than civilians, and the last pass, when _fall equals the
    // number of civilians.
    if (fire && _fall < fire->childCount()) fire->child(_fall)->SetActive(true);
}

void FallingManager::Fall() {
    if (falling) return;
    if (_fall < static_cast<int>(_peoples.size())) {
        if (PeopleFall* civilian = _peoples[_fall].Get()) civilian->Fall();
        ++_fall;
        Invoke("Fire", 1.0f);
        return;
    }
    Invoke("EndGame", 1.0f);
}

void FallingManager::MakeKey() {
    // The call after the third key ends the chain.
    if (_key >= kMaxKeys) return;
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
    body->isKinematic = false;
    body->drag = 6.0f;
}

void FallingManager::MakePeople() {
    engine::SceneManager* scenes = engine().GetSystem<engine::SceneManager>();
    if (!scenes || !peoplePoints || people.empty()) return;
    for (const auto& point : peoplePoints->children()) {
        const engine::TemplateRef& source =
            people[engine().random().Range(0, static_cast<int>(people.size()))];
        engine::GameObject* made = scenes->Instantiate(source, point->transform().position(),
                                                       glm::quat(1.0f, 0.0f, 0.0f, 0.0f));
        PeopleFall* civilian = made ? made->GetComponent<PeopleFall>() : nullptr;
        if (!civilian) continue;
        civilian->falling = true;
        civilian->mask = mask;
        civilian->web = web;
        girls.emplace_back(civilian);
    }
}

void FallingManager::OnLateUpdate() {
    // Nobody made yet, or the other mode: without this test an empty list would count as a win.
    if (girls.empty()) return;
    // One that got away is gone; the rest decide the end.
    for (const auto& civilian : girls)
        if (civilian && !civilian->saved) return;
    EndGame();
}

void FallingManager::EndGame() {
    // OnLateUpdate calls this again on each frame after the last catch.
    if (ended_) return;
    ended_ = true;
    if (Player* hero = Player::Instance.Get()) hero->RealWin();
}

}  // namespace game
