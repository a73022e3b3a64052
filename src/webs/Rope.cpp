/*
 * Flies the two ends of a rope toward their targets and ties what they touch. The fixed step moves
 * the ends, the frame step looks for catches and arrivals, and the late step pins fixed ends to
 * their targets. Catching an enemy part can re-parent a target to that part, so the end then
 * follows it. One-shot flags shared by the steps keep catches from repeating, while _fix1 and
 * _fix2 switch an end from flying to pinned. The rope removes itself once either target is gone.
 */
#include "webs/Rope.h"

#include <algorithm>
#include <span>

#include <glm/geometric.hpp>

#include "enemies/Boss.h"
#include "enemies/Effects.h"
#include "enemies/Enemy.h"
#include "enemies/EnemyPart.h"
#include "hero/Player.h"
#include "meta/Skin.h"
#include "people/GirlPoint.h"
#include "platform/core/Engine.h"
#include "platform/math/Smoothing.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Physics.h"
#include "platform/physics/Rigidbody.h"
#include "platform/physics/SpringJoint.h"
#include "platform/scene/SceneManager.h"
#include "props/MyObject.h"
#include "webs/RopeAnimation.h"

namespace game {

namespace {

constexpr float kBlobHeight = 0.05f;
constexpr float kFixDelay = 0.1f;
constexpr float kReelGrowth = 1.1f;
constexpr float kSkinReachedDistance = 1.0f;

bool Near(const engine::GameObject& a, const engine::GameObject& b) {
    return glm::distance(a.transform().position(), b.transform().position()) <= Rope::kCatchRadius;
}

}  // namespace

// ---- operations ---------------------------------------------------------------------------------

void Rope::SecondShoot() {
    // The flag does more than mark the shot: Arrive fixes the first end only when it is set, and
    // StickPart adds its spring only then.
    if (ropePoint1) MakeWebBlob(*ropePoint1);
    _secondShoot = true;
}

void Rope::DestroyMe() {
    // Respects dontDestroy, which is set when an end catches an enemy part, so a delayed removal
    // spares a rope in use. Remove itself ignores the flag.
    if (!dontDestroy) Remove();
}

void Rope::DestroyAfterTime() {
    // The method is found by its name as a string, so renaming DestroyMe means changing this too.
    // The same holds for the two calls in Arrive.
    Invoke("DestroyMe", 1.0f);
}

void Rope::FixFirstEnd() {
    _fix1 = true;
}

void Rope::FixSecondEnd() {
    _fix2 = true;
}

void Rope::Remove() {
    engine().Destroy(gameObject());
}

// ---- steps --------------------------------------------------------------------------------------

void Rope::OnStart() {
    if (target1) {
        const glm::vec3 start = target1->transform().position();
        // Both ends begin at the first target: the second has the whole way to fly, while the
        // first is already where it is headed.
        if (ropePoint1) ropePoint1->transform().SetPosition(start);
        if (ropePoint2) ropePoint2->transform().SetPosition(start);
    }
    engine::GameObject* blob = ropePoint2 ? MakeWebBlob(*ropePoint2) : nullptr;
    if (RopeAnimation* animation = Animation()) animation->tip1 = blob;
}

void Rope::OnFixedUpdate() {
    // The targets may have gone since the frame step looked.
    const float step = ropeSpeed * engine().time().fixedDeltaTime();
    auto fly = [step](engine::GameObject* end, const engine::GameObject* target, bool fixed) {
        if (!end || !target || fixed) return;
        end->transform().SetPosition(
            engine::MoveTowards(end->transform().position(), target->transform().position(), step));
    };
    fly(ropePoint1.Get(), target1.Get(), _fix1);
    fly(ropePoint2.Get(), target2.Get(), _fix2);
}

void Rope::OnUpdate() {
    if (fale && !hold) {
        Remove();
        return;
    }
    if (crane && !_oneTime1) {
        // The crane carries a hero in mid-jump; one standing at a stop would be left unable to
        // shoot until the next stop, which its enemies never let it reach.
        Player* player = Player::Instance.Get();
        if (player && player->jump) {
            _oneTime1 = true;
            player->Fast();
        }
    }
    // The steps below dereference target1 and target2 without checking them again, so this test
    // has to come first.
    if (!TargetsExist()) {
        Remove();
        return;
    }
    if (_skin) ReelSkin();
    FirstTap();
    // Must run before StuckWithGround, which clears the otherEnemy that SecondHit uses to choose
    // its branch.
    SecondHit();
    StuckWithGround();
    Arrive();
    // Comes last because catching a boss removes the rope.
    SecondTap();
}

void Rope::OnLateUpdate() {
    if (!TargetsExist()) return;
    // Pinning is repeated each frame since a target may be the child of a moving enemy part.
    if (_fix1 && ropePoint1) ropePoint1->transform().SetPosition(target1->transform().position());
    if (!_fix2) return;
    if (ropePoint2) ropePoint2->transform().SetPosition(target2->transform().position());
    if (helicopter) {
        helicopter = false;
        if (Player* player = Player::Instance.Get()) player->Helicopter();
    }
    if (crane && !_oneTime2) {
        _oneTime2 = true;
        if (RopeAnimation* animation = Animation()) animation->tip3 = crane;
    }
}

bool Rope::TargetsExist() const {
    // A target already marked for destruction counts as gone, even though its handle still
    // resolves.
    return target1 && target2 && !target1->IsDestroying() && !target2->IsDestroying();
}

void Rope::ReelSkin() {
    // Grows a tenth a frame, capped: unbounded it would soon be infinite, and NaN times a
    // paused frame's zero.
    ropeSpeed = std::min(ropeSpeed * kReelGrowth, kMaxReelSpeed);
    engine::Transform& reward = _skin->transform();
    const glm::vec3 goal = target1->transform().position();
    reward.SetPosition(
        engine::MoveTowards(reward.position(), goal, ropeSpeed * engine().time().deltaTime()));
    if (glm::distance(reward.position(), goal) >= kSkinReachedDistance) return;
    if (Player* player = Player::Instance.Get()) player->RemoveShoot();
    if (Skin* skin = _skin->GetComponent<Skin>()) skin->Getit();
    // Clearing the handle ends the reeling, so the reward is collected once for this catch.
    _skin = nullptr;
}

// The second end catches what it meets on its way.
void Rope::FirstTap() {
    // One catch for this end: an enemy part is preferred, and an object is tried only if nothing
    // is held and the first end has not taken one.
    if (_oneObject1 || !ropePoint2) return;
    EnemyPart* part = nullptr;
    if (!_objectHold) {
        part = FindEnemyPart(*ropePoint2);
        if (part) {
            _oneObject1 = true;
            _objectHold = &part->gameObject();
        }
    }
    if (!_objectHold && !_getObject) {
        if (MyObject* object = FindObject(*ropePoint2)) {
            _oneObject1 = true;
            object->hold = true;
            object->myRope = this;
            _objectHold = &object->gameObject();
            // As a trigger with a kinematic body and no spring, the caught object no longer bumps
            // into things or reacts to forces.
            if (engine::Collider* collider = object->GetComponent<engine::Collider>())
                collider->isTrigger = true;
            if (engine::Rigidbody* body = object->GetComponent<engine::Rigidbody>())
                body->isKinematic = true;
            if (engine::SpringJoint* spring = object->GetComponent<engine::SpringJoint>())
                engine().Destroy(*spring);
        }
    }
    if (!part || _fix2 || !target1) return;
    StickPart(*part, *target1);
    if (part->parent && target2) {
        // Moving the target onto the part makes the flying end head for the part and, once fixed,
        // ride along with it.
        target2->SetParent(&part->gameObject());
        target2->transform().SetPosition(part->transform().position());
    }
    dontDestroy = true;
}

void Rope::SecondHit() {
    EnemyPart* part = enemyPart.Get();
    if (!_fix1 || !part) return;
    // With a second enemy involved the part is only marked stuck here, and StuckWithGround makes
    // the spring. Otherwise the part is tied to the rope's second end.
    if (otherEnemy) {
        part->Stuck(true, false, false);
    } else if (ropePoint2) {
        StickPart(*part, *ropePoint2);
    }
    enemyPart = nullptr;
}

void Rope::StuckWithGround() {
    Enemy* enemy = otherEnemy.Get();
    if (!_fix1 || !enemy) return;
    // The spring sits on the body in objects, and the enemy's hit part becomes the kinematic
    // anchor. SecondTap is where partGetHit gets its value for a part caught by the first end.
    if (engine::Rigidbody* ground = objects.Get(); ground && enemy->partGetHit)
        TieWithSpring(*ground, *enemy->partGetHit, true);
    otherEnemy = nullptr;
}

void Rope::Arrive() {
    // The first end starts on its target, so without the _secondShoot condition it would be fixed
    // almost at once. IsInvoking keeps the frames within the 0.1 s delay from queuing the call
    // again.
    if (ropePoint1 && _secondShoot && !_fix1 && Near(*ropePoint1, *target1) &&
        !IsInvoking("FixFirstEnd"))
        Invoke("FixFirstEnd", kFixDelay);
    if (ropePoint2 && !_fix2 && Near(*ropePoint2, *target2) && !IsInvoking("FixSecondEnd"))
        Invoke("FixSecondEnd", kFixDelay);
}

// The first end catches what it meets.
void Rope::SecondTap() {
    if (_oneObject2 || !ropePoint1) return;
    // Enemy parts are looked for only while this end is unfixed; objects are looked for either way
    // until something is caught.
    if (!_fix1) {
        if (EnemyPart* part = FindEnemyPart(*ropePoint1)) {
            StickPart(*part, *target1);
            if (part->boss) {
                Remove();
                return;
            }
            _oneObject2 = true;
            dontDestroy = true;
            target1->SetParent(&part->gameObject());
            target1->transform().SetPosition(part->transform().position());
            if (part->parent) part->parent->partGetHit = part->Rigid;
            return;
        }
    }
    MyObject* object = FindObject(*ropePoint1);
    if (!object) return;
    _getObject = true;
    _oneObject2 = true;
    object->myRope = this;
    // If the second end caught an enemy part, target2 may now be its child, so the object is tied
    // to the part's own body. Without a body on the parent, target2 serves as the anchor.
    engine::GameObject* holder = target2->parent();
    engine::Rigidbody* anchor = holder ? holder->GetComponent<engine::Rigidbody>() : nullptr;
    engine::Rigidbody* body = object->GetComponent<engine::Rigidbody>();
    if (body) TieWithSpring(*body, anchor ? *anchor : BodyOn(*target2), false);
}

// ---- catching and tying -------------------------------------------------------------------------

int Rope::Query(const engine::GameObject& end) {
    // Both finders share this buffer, so each query overwrites the last. Only the first count
    // entries are current, and colliders beyond the 50 slots are not seen.
    return engine::Physics::OverlapSphereNonAlloc(end.transform().position(), kCatchRadius,
                                                  std::span(colliders_));
}

EnemyPart* Rope::FindEnemyPart(const engine::GameObject& end) {
    EnemyPart* found = nullptr;
    const int count = Query(end);
    for (int index = 0; index < count; ++index) {
        engine::Collider* collider = colliders_[index].Get();
        if (!collider) continue;
        if (collider->gameObject().CompareTag("Girl")) {
            if (GirlPoint* point = collider->GetComponent<GirlPoint>()) point->Kill();
        }
        // The loop goes on after the first part is found so that each girl point in reach is still
        // handled; later parts are ignored.
        if (found) continue;
        found = collider->GetComponent<EnemyPart>();
        if (found && found->parent) found->parent->myRope = &gameObject();
    }
    return found;
}

MyObject* Rope::FindObject(const engine::GameObject& end) {
    MyObject* found = nullptr;
    const int count = Query(end);
    for (int index = 0; index < count; ++index) {
        engine::Collider* collider = colliders_[index].Get();
        if (!collider) continue;
        engine::GameObject& holder = collider->gameObject();
        // Only a component on the collider's own object is returned. One on the parent marks a
        // larger object, which is blown up instead of caught.
        if (!found) found = holder.GetComponent<MyObject>();
        engine::GameObject* parent = holder.parent();
        MyObject* whole = parent ? parent->GetComponent<MyObject>() : nullptr;
        // Once: an end resting by a piece of it would set it off every frame.
        if (whole && !whole->_oneTime && !whole->_good) {
            if (Player* player = Player::Instance.Get()) player->RemoveShoot();
            whole->ManualExplosion(false);
        }
        if (holder.GetComponent<Skin>()) {
            collider->isTrigger = true;
            _skin = &holder;
        }
    }
    return found;
}

void Rope::StickPart(EnemyPart& part, engine::GameObject& target) {
    // Sticks one part per rope, whichever step gets here first; later calls change nothing.
    if (_oneTime5) return;
    _oneTime5 = true;
    // Runs even when no spring follows, so the target may gain a kinematic body either way.
    engine::Rigidbody& anchor = BodyOn(target);
    part.Stuck(true, false, false);
    Enemy* enemy = part.parent.Get();
    if (enemy && addSpring && _secondShoot) {
        part.WhatPart();
        enemy->hitnormal = hitNormal;
        if (part.Rigid) TieWithSpring(*part.Rigid, anchor, true);
    }
    if (part.boss) {
        if (Player* player = Player::Instance.Get()) player->RemoveShoot();
    }
}

void Rope::TieWithSpring(engine::Rigidbody& rb, engine::Rigidbody& target, bool fixedEnd) {
    // A fixed end does not move; a loose one keeps the body it has (a new anchor stays put).
    if (fixedEnd) target.isKinematic = true;
    engine::SpringJoint& spring = rb.gameObject().AddComponent<engine::SpringJoint>();
    spring.connectedBody = &target;
    // Automatic anchoring is turned off so that the zero anchor set next, the origin of the target
    // body, is kept.
    spring.autoConfigureConnectedAnchor = false;
    spring.connectedAnchor = glm::vec3(0.0f);
    spring.maxDistance = 0.1f;
    spring.minDistance = 0.01f;
    spring.spring = 10.0f;
    spring.damper = 7.0f;
    spring.massScale = 4.5f;
    spring.enableCollision = true;
}

engine::Rigidbody& Rope::BodyOn(engine::GameObject& object) {
    if (engine::Rigidbody* body = object.GetComponent<engine::Rigidbody>()) return *body;
    engine::Rigidbody& body = object.AddComponent<engine::Rigidbody>();
    body.isKinematic = true;
    return body;
}

engine::GameObject* Rope::MakeWebBlob(engine::GameObject& at) {
    const Player* player = Player::Instance.Get();
    if (player && player->handPoint)
        SpawnEffect(*this, shootEffect, player->handPoint->transform().position(), 1.0f);
    auto* scenes = engine().GetSystem<engine::SceneManager>();
    // Without a scene manager or a web template there is no blob, though the effect at the hand
    // has already been spawned. OnStart passes the null on to the animation.
    if (!scenes || !web) return nullptr;
    // Made a child of the end, so the blob travels with it; the quaternion has w first and means
    // no rotation.
    return scenes->Instantiate(web, at.transform().position() + glm::vec3(0.0f, kBlobHeight, 0.0f),
                               glm::quat(1.0f, 0.0f, 0.0f, 0.0f), &at);
}

RopeAnimation* Rope::Animation() {
    return GetComponent<RopeAnimation>();
}

}  // namespace game
