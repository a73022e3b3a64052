// The hero: grabbing and throwing.
#include "hero/Player.h"

#include <glm/geometric.hpp>

#include "enemies/EnemyPart.h"
#include "feedback/HapticFeedback.h"
#include "hero/HandAnimationManager.h"
#include "meta/Skin.h"
#include "platform/log/Log.h"
#include "platform/math/Smoothing.h"
#include "platform/physics/Physics.h"
#include "platform/physics/SpringJoint.h"
#include "platform/render/Camera.h"
#include "props/MyObject.h"
#include "remote/ABTestHandler.h"
#include "services/GameAnalyticsManager.h"

namespace game {

using engine::Log;

// Brings a caught object to the hand and throws it at an aimed point. Grab takes the object over,
// Hold flies it in, and this check raises the hold pose within 1 unit and calls GetItem within
// 0.05. StartDrop stores the aim in throwAimResult, Throw turns it into a marker, and Drop,
// scheduled half a second later, lets the object go. The flags oneTime3, _getIt and _done record
// how far this has come; if oneTime3 stayed set, GetItem would ignore the next catch.
void Player::GrabArrival() {
    if (_objectHold && hold && holdPoint) {
        const float distance =
            glm::distance(_objectHold->transform().position(), holdPoint->transform().position());
        if (distance <= 1.0f) {
            if (handAnimationManager) {
                handAnimationManager->Hold = true;
            } else {
                SetAnimatorBool("Hold", true);
            }
        }
        if (distance <= 0.05f) GetItem();
        return;
    }
    if (handAnimationManager) {
        handAnimationManager->Hold = false;
    } else {
        SetAnimatorBool("Hold", false);
    }
}

// Needs _skin to be set, as it is used without a test. A call moves the reward one step towards
// the hand; within 1 unit it is collected and _skin is cleared, which lets Shoot accept taps
// again.
void Player::PullRewardSkin() {
    Log::Info("Get Skin");
    engine::GameObject& reward = _skin->gameObject();
    if (reward.childCount() > 3) reward.child(3)->SetActive(false);
    if (!handPoint) return;
    const glm::vec3 target = handPoint->transform().position();
    const glm::vec3 offset = target - reward.transform().position();
    const float stepLength = 2.0f * objectSpeed * engine().time().deltaTime();
    const float distance = glm::length(offset);
    // A distance within the step lands on the hand exactly. This also catches a distance of zero,
    // which must not reach the division.
    reward.transform().SetPosition(distance <= stepLength ? target
                                                          : reward.transform().position() +
                                                                offset / distance * stepLength);
    if (glm::distance(reward.transform().position(), target) > 1.0f) return;
    RemoveShoot();
    RewardPickedUp = false;
    _skin->Getit();
    // A chest of coins ends the level a second later.
    if (_skin->chest) Invoke("RealWin", 1.0f);
    _skin = nullptr;
}

void Player::Grab(MyObject& object) {
    HapticFeedback::PlayImproved(HapticType::MediumImpact);
    object.hookRope = _hookRope;
    object.Ready();
    hold = true;
    // Hold slows the speed down on the way in, so a new catch has to start from the full value.
    objectSpeed = _originalSpeed;
    object.hold = true;
    // From here on RemoveShoot leaves the hook rope in place, until Drop or DropObject clears this
    // handle.
    _objectHold = &object;
    if (object._collider) object._collider->isTrigger = true;
    // Hold moves a body that is not yet done only while it is kinematic.
    if (object._rb) object._rb->isKinematic = true;
    if (engine::SpringJoint* spring = object.GetComponent<engine::SpringJoint>())
        engine().Destroy(*spring);
    if (object.explosive()) {
        object.ManualExplosion(true);
        GameAnalyticsManager::SendDesignEvent("Fight State : Barrel explosion");
    }
}

void Player::Hold() {
    MyObject* object = _objectHold.Get();
    if (!object || !holdPoint) return;
    const bool kinematic = object->_rb && object->_rb->isKinematic;
    if (!kinematic && !_done) return;
    const engine::Transform& point = holdPoint->transform();
    const float distance = glm::distance(object->transform().position(), point.position());
    // It slows down over the last 4 units, and shots wait until it is nearly there.
    if (distance < 4.0f && objectSpeed > 0.25f * _originalSpeed) {
        // With an original speed of 8 it brakes to 2 in 0.6 seconds, over about 3 units. Without
        // the floor of a quarter it would stop after 3.2 units, short of the hand.
        objectSpeed -= 10.0f * engine().time().deltaTime();
        object->disabled = true;
    }
    if (distance <= 0.02f && !oneTime10) {
        oneTime10 = true;
        _done = true;
    }
    if (distance <= 0.2f) _dontShoot = false;
    if (!_done) {
        object->transform().SetPosition(
            engine::MoveTowards(object->transform().position(), point.position(),
                                objectSpeed * engine().time().deltaTime()));
        object->transform().SetRotation(point.rotation());
    }
    HoldAnimation();
}

void Player::GetItem() {
    // GrabArrival calls this as long as the object stays within 0.05 units, so just the first call
    // may act.
    if (oneTime3) return;
    _done = _getIt = oneTime3 = true;
    RemoveShoot();
    objectSpeed = _originalSpeed;
    MyObject* object = _objectHold.Get();
    if (!object) return;
    if (object->_rb) {
        object->_rb->isKinematic = true;
        object->_rb->useGravity = false;
    }
    if (object->_collider) object->_collider->isTrigger = false;
    object->randomRotate = true;
    if (throwAimResult) Throw();
}

void Player::StartDrop() {
    const ABTestHandler* switches = ABTestHandler::Instance.Get();
    const bool aimWhileFlying = switches && switches->isNewObjectInteractionVariantEnabled;
    if (!_getIt && !(aimWhileFlying && _objectHold)) return;
    // An aim that was already taken is kept, so another tap during the flight does not change the
    // target.
    if (!throwAimResult) {
        const engine::Camera* camera = _cam ? _cam->GetComponent<engine::Camera>() : nullptr;
        if (!camera) return;
        const engine::Ray ray = camera->ScreenPointToRay(engine().pointer().position());
        throwAimResult =
            AutoAimRay::AimRayCast(ray.origin, ray.direction, 0.25f, engine::Physics::kInfinity,
                                   ignore, _objectHold ? _objectHold->_collider.Get() : nullptr);
        if (!throwAimResult) return;
    }
    // Still flying in: it is thrown the moment it arrives.
    if (!_getIt) return;
    Throw();
}

void Player::Throw() {
    MyObject* object = _objectHold.Get();
    engine::GameObject* target = throwAimResult ? throwAimResult->object() : nullptr;
    if (!object || !target) return;
    if (object->_collider) object->_collider->isTrigger = true;
    if (object->_rb) object->_rb->isKinematic = true;
    if (target->GetComponent<EnemyPart>()) object->killEnemy = true;
    // Drop clears throwAimResult, so the marker carries the aimed point on to the object's
    // targetPoint.
    engine::GameObject& marker = target->scene().CreateObject("Object Target", target);
    marker.transform().SetPosition(throwAimResult->point);
    dropeTarget = &marker;
    SetAnimatorBool("Drope", true);
    if (handAnimationManager) handAnimationManager->Trigger(animationTriggers::Throw);
    Invoke("Drop", 0.5f);
}

void Player::Drop() {
    MyObject* object = _objectHold.Get();
    if (!object || object->explosive()) return;
    oneTime3 = _getIt = false;
    throwAimResult.reset();
    if (handAnimationManager) {
        handAnimationManager->Idle = true;
        handAnimationManager->Hold = false;
        handAnimationManager->LeftShoot = false;
        handAnimationManager->RightShoot = false;
        handAnimationManager->Trigger(animationTriggers::IgnoreThrow);
    } else {
        for (const char* name : {"Drope", "Hold", "Right", "Left"})
            SetAnimatorBool(name, false);
    }
    object->drope = true;
    // The marker belongs to this throw: a later drop without a throw must not fly back to it.
    object->targetPoint = dropeTarget;
    dropeTarget = nullptr;
    _done = false;
    // This must come before RemoveShoot, which returns early while an object is held and would
    // leave the rope and the shooting poses as they are.
    _objectHold = nullptr;
    RemoveShoot();
}

// Lets go without a throw: the object becomes its own target point. Unlike Drop, this leaves the
// hand poses and the rope alone.
void Player::DropObject() {
    MyObject* object = _objectHold.Get();
    if (!object || object->explosive()) return;
    oneTime3 = _getIt = false;
    throwAimResult.reset();
    object->drope = true;
    object->targetPoint = &object->gameObject();
    _done = false;
    _objectHold = nullptr;
}

}  // namespace game
