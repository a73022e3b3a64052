/*
 * Aims an arm at the player once at start and later turns it into loose debris. OnStart finds the
 * target through the arm's IK solver and keeps its offset from the enemy in _originPoint.
 * RemoveArm unlinks the connected parts, stops the solver and the target's event relay, frees the
 * bones, and finally destroys the component.
 */
#include "enemies/IronArm.h"

#include "enemies/Direction.h"
#include "enemies/EnemiesEventsAnimation.h"
#include "enemies/Enemy.h"
#include "enemies/EnemyPart.h"
#include "hero/Player.h"
#include "platform/animation/IkChain.h"
#include "platform/core/Engine.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Rigidbody.h"

namespace game {

void IronArm::OnStart() {
    if (const engine::IkChain* solver = gameObject().GetComponentInChildren<engine::IkChain>())
        _target = solver->target;
    if (!_target) return;
    if (const Player* player = Player::Instance.Get())
        _target->transform().LookAt(player->transform().position());
    const glm::vec3 enemyPosition = parent ? parent->transform().position() : glm::vec3(0.0f);
    _originPoint = _target->transform().position() - enemyPosition;
}

void IronArm::RemoveArm(engine::GameObject& enemy) {
    // The component can outlive its Destroy call for a while, and a second call in that time must
    // not push the bones again.
    if (IsDestroying()) return;
    for (const auto& part : partsConnected) {
        if (part) part->arms.clear();
    }
    // Removed before the bones are freed, or it could go on bending them towards the target.
    if (engine::IkChain* solver = gameObject().GetComponentInChildren<engine::IkChain>(true))
        engine().Destroy(*solver);
    // The arm's own shots and bombs die with it.
    if (_target) {
        if (EnemiesEventsAnimation* relay = _target->GetComponent<EnemiesEventsAnimation>())
            relay->Kill();
    }
    const glm::vec3 enemyPosition = enemy.transform().position();
    for (size_t index = 0; index < armBone.size(); ++index) {
        engine::GameObject* bone = armBone[index].Get();
        if (!bone) continue;
        // The list starts at the root, so detaching the first bone parts the chain from the enemy.
        if (index == 0) bone->SetParent(nullptr);
        if (engine::Collider* collider = bone->GetComponent<engine::Collider>())
            collider->isTrigger = false;
        engine::Rigidbody* body = bone->GetComponent<engine::Rigidbody>();
        if (!body) continue;
        body->isKinematic = false;
        body->useGravity = true;
        body->mass = 5.0f;
        body->drag = 0.2f;
        body->AddForce(500.0f * UnitDirection(enemyPosition, bone->transform().position()));
        body->angularVelocity = glm::vec3(1.0f, 1.0f, 0.0f);
    }
    engine().Destroy(*this);
}

}  // namespace game
