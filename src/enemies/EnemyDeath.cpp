// An enemy: death, thrown objects and explosions.
#include "enemies/Enemy.h"

#include <glm/geometric.hpp>

#include "daily/DailyChallengesHandler.h"
#include "enemies/Armor.h"
#include "enemies/Direction.h"
#include "enemies/Effects.h"
#include "enemies/EnemyPart.h"
#include "enemies/IronArm.h"
#include "feedback/HapticFeedback.h"
#include "feedback/SoundManager.h"
#include "hero/GameFeel.h"
#include "hero/Player.h"
#include "people/People.h"
#include "platform/core/Engine.h"
#include "platform/math/Interpolation.h"
#include "platform/physics/CharacterJoint.h"
#include "platform/physics/Collider.h"
#include "platform/physics/FixedJoint.h"
#include "platform/physics/Rigidbody.h"
#include "platform/physics/SpringJoint.h"
#include "platform/render/Renderer.h"
#include "props/MyObject.h"
#include "services/PhysicsLayers.h"
#include "weapons/Cannon.h"
#include "webs/HookRope.h"

namespace game {

bool Enemy::LastOfTheLevel() const {
    const Player* player = Player::Instance.Get();
    const engine::GameObject* group = gameObject().parent();
    // The group must be the last entry in the hero's list. An enemy without a group is never the
    // last.
    if (!player || player->enemies.empty() || !group || player->enemies.back().Get() != group)
        return false;
    for (const auto& mate : group->children()) {
        const auto* enemy = mate->GetComponent<Enemy>();
        // A reinforcement still waiting to jump in is not `killed`, so it also keeps the level
        // open.
        if (enemy && enemy != this && !enemy->killed) return false;
    }
    return true;
}

void Enemy::KillMe() {
    if (ShieldTakes()) return;
    // A waiting reinforcement cannot be killed, and a second call stops here. `_die` is set before
    // any other object is told, so a call that comes back during the steps below ends at once.
    if (_die || jump) return;
    _die = true;
    DailyChallengesHandler::Report(DailyChallengeType::KillEnemies, 1);
    HapticFeedback::PlayBreak();
    if (cannon) cannon->Cancel();
    if (shield) engine().Destroy(*shield);
    if (hostage) hostage->Free();
    if (myPlayer) myPlayer->RemoveObject();
    PlaySound(clip::Screams);
    _oneSound = true;
    killed = true;
    // LastOfTheLevel looks at the parent group, so it has to be asked before the enemy is detached
    // on the next line.
    if (GameFeel* feel = GameFeel::Instance.Get()) feel->Kill(LastOfTheLevel());
    // Leaving the group is what lets EnemiesParent see it as empty and send the hero on.
    gameObject().SetParent(nullptr);
    if (anim) anim->Play("Hips");
    SetAnimatorBool("Hips", true);
    if (Player* player = Player::Instance.Get()) player->nextEnemy = 1.0f;
    SpawnEffect(*this, deathEffect, transform().position() + glm::vec3(0.0f, 1.0f, 0.0f), 3.0f);
    // The figure is made of the ragdoll's parts: each is recoloured with the body mesh.
    auto recolour = [this](engine::Renderer* renderer) {
        if (!renderer) return;
        for (const auto& material : renderer->materials())
            material->SetColor("_BaseColor", deathColor);
    };
    recolour(mesh.Get());
    for (const auto& body : ragDoll) {
        // A part that shares the body mesh's renderer was coloured just above and is skipped.
        if (body && body->GetComponent<engine::Renderer>() != mesh.Get())
            recolour(body->GetComponent<engine::Renderer>());
    }
    // A `far` death ends here: the enemy stays on its animator, covered in webs, with its collider
    // and rigidbody kept and no ragdoll released.
    if (far) {
        gameObject().SetLayer(layers::kHiddenEnemy);
        ShowWeb(legWeb, true);
        ShowWeb(headWeb, true);
        ShowWeb(hipsWeb, true);
        return;
    }
    if (anim) anim->SetEnabled(false);
    // The root's collider and body go, leaving the ragdoll parts to carry the figure.
    if (_myCollide) {
        engine().Destroy(*_myCollide);
        if (rb) engine().Destroy(*rb);
    }
    for (const auto& body : ragDoll) {
        if (!body) continue;
        body->gameObject().SetTag("Untagged");
        body->useGravity = true;
        body->isKinematic = false;
        if (engine::Collider* collider = body->GetComponent<engine::Collider>())
            collider->isTrigger = false;
        body->gameObject().SetLayer(clones != 0 ? layers::kDeadDecoyEnemy : layers::kDeadEnemy);
    }
    // Has the last word on gravity: it replaces the `true` set above with the enemy's own
    // `useGravity`.
    ReleaseRagdoll();
    for (const auto& arm : enemyArm) {
        if (IronArm::Attached(arm)) arm->RemoveArm(gameObject());
    }
}

void Enemy::ReleaseRagdoll() {
    // Fixed joints would keep the parts rigid, so they go before the bodies are let loose.
    for (engine::FixedJoint* joint : gameObject().GetComponentsInChildren<engine::FixedJoint>(true))
        engine().Destroy(*joint);
    for (const auto& handle : ragDoll) {
        engine::Rigidbody* body = handle.Get();
        if (!body) continue;
        body->isKinematic = false;
        body->useGravity = useGravity;
        body->mass = 1.0f;
        body->drag = 0.03f;
        if (pointToAddWeb) {
            if (EnemyPart* part = body->GetComponent<EnemyPart>()) engine().Destroy(*part);
        }
        if (engine::CharacterJoint* joint = body->GetComponent<engine::CharacterJoint>()) {
            joint->massScale = joint->connectedMassScale = 1000.0f;
            // Projection pulls parts back together when a hard tug drives a joint out of its
            // limits.
            joint->enableProjection = true;
            joint->enablePreprocessing = false;
        }
        // A rope tying two parts of this one enemy would keep pulling the body about.
        if (!hookRope && tillingWithSelf && body->GetComponent<engine::SpringJoint>()) {
            body->Sleep();
            EndHeroShot();
        }
    }
}

// On an enemy already dead KillMe returns early and gravity stays on. On a live one the death that
// follows sets each body to `useGravity`.
void Enemy::ActivateGravity() {
    for (const auto& handle : ragDoll) {
        engine::Rigidbody* body = handle.Get();
        if (!body) continue;
        body->isKinematic = false;
        body->useGravity = true;
        if (EnemyPart* part = body->GetComponent<EnemyPart>()) engine().Destroy(*part);
    }
    KillMe();
}

// ReleaseRagdoll sets each mass to 1, so the extra weight lasts only until a death that releases
// the ragdoll.
void Enemy::AddScale() {
    for (const auto& body : ragDoll) {
        if (body) body->mass = 10.0f;
    }
}

// A dead enemy pulled by a hook rope is let fall once it nears its hook point, and welded there
// once it comes to rest.
void Enemy::TrackHookedBody() {
    const bool dead = _die && killed;
    if (pointToAddWeb) {
        const float dist = partGetHit ? glm::distance(pointToAddWeb->transform().position(),
                                                      partGetHit->transform().position())
                                      : 0.0f;
        // A hook point that is a child of the hit part moves with it, so there is no gap to close.
        if (!partGetHit || !pointToAddWeb->IsChildOf(partGetHit->gameObject())) {
            // A zero vector means "not set yet". The reference point is taken once, ahead of the
            // part, and stays put while the body moves.
            if (initRigidPoint == glm::vec3(0.0f) && partGetHit) {
                initRigidPoint =
                    partGetHit->transform().position() + partGetHit->transform().forward();
            }
            if (partGetHit) {
                const glm::vec3 p =
                    UnitDirection(partGetHit->transform().position(), initRigidPoint);
                const glm::vec3 q =
                    UnitDirection(pointToAddWeb->transform().position(), initRigidPoint);
                // Lets the body fall when it is within 2 of the hook point, or when the two lie on
                // opposite sides of the reference point. With the reference at x = 1, the part at
                // 0 and the hook point at 5, the directions oppose, the product is -1 and gravity
                // comes on despite the gap of 5.
                if ((dist < 2.0f || glm::dot(p, q) < 0.0f) && dead && !activateGravity) {
                    activateGravity = true;
                    ActivateGravity();
                }
                // Within 0.3 the body counts as arrived, which the weld below requires.
                if (dist < 0.3f && dead) _oneWeb = true;
            }
        }
    }
    engine::Rigidbody* hooked = partGetHit.Get();
    if (!hooked) return;
    const float bodySpeed = glm::length(hooked->velocity);
    // Speed rises at once but fades slowly, so a momentary stop in mid-swing is not taken for
    // rest. Falling from 4 to 0 with a 0.02 s frame gives 3.6 after the first frame, and welding
    // waits for 0.5.
    linearSmoothVelocity =
        bodySpeed > linearSmoothVelocity
            ? bodySpeed
            : engine::Lerp(linearSmoothVelocity, bodySpeed, 5.0f * engine().time().deltaTime());
    if (!_oneWeb || TillingWithEnemeie || isFreezed || linearSmoothVelocity > 0.5f) return;
    // Set before the springs are looked up, so the weld is tried once, whatever they turn out to
    // be.
    isFreezed = true;
    engine::SpringJoint* own = hooked->GetComponent<engine::SpringJoint>();
    // The anchor is known only through the part's own spring, so it is read before that spring is
    // destroyed.
    engine::Rigidbody* anchor = own ? own->connectedBody.Get() : nullptr;
    engine::SpringJoint* anchorSpring =
        anchor ? anchor->GetComponent<engine::SpringJoint>() : nullptr;
    if (!anchorSpring) return;
    // An existing joint is reused on the part; a second one ties the anchor back, so each body
    // holds the other.
    engine::FixedJoint* weld = hooked->GetComponent<engine::FixedJoint>();
    if (!weld) weld = &hooked->gameObject().AddComponent<engine::FixedJoint>();
    weld->connectedBody = anchor;
    engine::FixedJoint& back = anchor->gameObject().AddComponent<engine::FixedJoint>();
    back.connectedBody = hooked;
    for (engine::FixedJoint* joint : {weld, &back})
        joint->massScale = joint->connectedMassScale = 100.0f;
    // The springs go last, once both welds are in place to hold the body.
    engine().Destroy(*anchorSpring);
    engine().Destroy(*own);
}

// ---- thrown objects and explosions ----------------------------------------------------------

void Enemy::OnTriggerEnter(engine::Collider& other) {
    MyObject* object = MyObject::Of(other);
    if (!object || object->oneKill) return;
    // Marks the object as spent before anything else, so touching another collider or enemy with
    // it has no further effect.
    object->oneKill = true;
    object->DestroyMe();
    GetHitedEnemeyArm();
    // Armour hit by the object takes the blow; the enemy dies only when the returned list is
    // empty.
    if (getHitedEnemeyArmor().empty()) KillMe();
}

void Enemy::Explosion(bool) {
    // One blast counts per enemy, even if several explosions reach it or one reports it twice.
    if (IsExploded_) return;
    IsExploded_ = true;
    bool armoured = false;
    for (const auto& body : ragDoll) {
        if (!body) continue;
        EnemyPart* part = body->GetComponent<EnemyPart>();
        if (!part || !part->armor) continue;
        // Noted before CheckArmor runs, so a part that had armour when the blast came spares the
        // enemy whatever happens to that piece.
        armoured = true;
        part->CheckArmor();
    }
    // Pieces left in the list send the blast on to the arms. Death needs both an empty or absent
    // list and no armoured part found above.
    if (enemeyAmrors && !enemeyAmrors->empty()) {
        GetHitedEnemeyArm();
    } else if (!armoured) {
        KillMe();
    }
}

}  // namespace game
