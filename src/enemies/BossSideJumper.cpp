// The boss: the side-jumper, which picks objects up and throws them.
#include "enemies/Boss.h"

#include <algorithm>
#include <glm/gtc/quaternion.hpp>

#include "hero/Player.h"
#include "platform/animation/Animator.h"
#include "platform/physics/Rigidbody.h"
#include "platform/scene/SceneManager.h"
#include "platform/tween/Tween.h"
#include "props/MyObject.h"

namespace game {

// Runs on a timer that grows only in an unbroken Walk. Each time it reaches hingoutTime the boss
// either jumps sideways and sets isSideMoved, or, if that flag or isStartShooting is set, picks up
// or throws. With hingoutTime at 2, two seconds of walking bring a jump and two more bring the
// hand action.
void Boss::SideJumpStep() {
    engine::Animator* anim = _anim.Get();
    if (!anim) return;
    const engine::AnimatorStateInfo state = anim->GetCurrentAnimatorStateInfo(0);
    const engine::AnimatorTransitionInfo transition = anim->GetAnimatorTransitionInfo(0);
    isjumping = state.IsTag("Jumping") || transition.IsName("Jumping");
    isThrowing = state.IsTag("Throwing") || transition.IsName("Throwing");
    SetBool("IsJump", isjumping);
    SetBool("IsThrowing", isThrowing);
    if (!state.IsName("Walk") || isjumping || isThrowing) {
        // Leaving Walk discards the time gathered so far, so a jump or throw is followed by a full
        // wait.
        hing_deltaTime = 0.0f;
        return;
    }
    hing_deltaTime += engine().time().deltaTime();
    if (hing_deltaTime < hingoutTime) return;
    hing_deltaTime = 0.0f;
    if (isSideMoved || isStartShooting) {
        isSideMoved = false;
        if (DoublePick) {
            holdingHands = 0;
            if (MyObject* held = HeldBy(pickupHand)) {
                pickedObj_1 = held;
                holdingHands = 1;
            }
            if (MyObject* held = HeldBy(pickupHand2)) {
                pickedObj_2 = held;
                holdingHands = 2;
            }
            anim->SetInteger("HoldingHands", holdingHands);
            // isStartShooting keeps the throws coming without a jump between them. With
            // holdingHands at 2 the flag stays set for another throw; at 1 or 0 this throw is the
            // last and the next turn is a jump.
            if (isStartShooting) {
                SetTrigger("Throw");
                if (holdingHands <= 1) isStartShooting = false;
            } else {
                SetTrigger("StartThrow");
                if (pickedObj_1 && pickedObj_2) isStartShooting = true;
            }
        } else {
            if (MyObject* held = HeldBy(pickupHand)) pickedObj_1 = held;
            SetTrigger(pickedObj_1 ? "Throw" : "StartThrow");
        }
        return;
    }
    isSideMoved = true;
    anim->ResetTrigger("Throw");
    anim->ResetTrigger("StartThrow");
    // Each jump out is paired with a jump back: a drawn index of 1 sends JumpDirection 1, the next
    // jump sends -1 and clears the index, and the one after draws again.
    if (sideMovementIndex != 0) {
        anim->SetInteger("JumpDirection", -sideMovementIndex);
        sideMovementIndex = 0;
    } else if (!sideRN.empty()) {
        sideMovementIndex = sideRN[engine().random().Range(0, static_cast<int>(sideRN.size()))];
        anim->SetInteger("JumpDirection", sideMovementIndex);
    }
    SetTrigger("Jump");
}

MyObject* Boss::HeldBy(const engine::Handle<engine::GameObject>& hand) const {
    if (!hand || hand->childCount() == 0) return nullptr;
    return hand->GetComponentInChildren<MyObject>(true);
}

MyObject* Boss::Pick(engine::GameObject& hand) {
    auto* scenes = engine().GetSystem<engine::SceneManager>();
    if (ThrowedObjects.empty() || !scenes || !pickupHand) return nullptr;
    const engine::TemplateRef& source =
        ThrowedObjects[engine().random().Range(0, static_cast<int>(ThrowedObjects.size()))];
    engine::GameObject* made = scenes->Instantiate(source, pickupHand->transform().position(),
                                                   pickupHand->transform().rotation(), &hand);
    MyObject* object = made ? made->GetComponentInChildren<MyObject>(true) : nullptr;
    if (!object) return nullptr;
    if (engine::Rigidbody* body = object->GetComponent<engine::Rigidbody>())
        body->isKinematic = true;
    // The instance was created at pickupHand's pose but parented to `hand`, so zeroing the local
    // pose is what seats it in the second hand when that is the parent.
    made->transform().SetLocalPosition(glm::vec3(0.0f));
    made->transform().SetLocalRotation(glm::quat(1.0f, 0.0f, 0.0f, 0.0f));
    return object;
}

// With DoublePick each call fills one hand, the first before the second, and returns without
// touching the animator when neither can be filled.
void Boss::GettingObject() {
    int hands = holdingHands;
    if (!DoublePick) {
        if (!pickupHand) return;
        pickedObj_1 = Pick(*pickupHand);
        if (pickedObj_1) Listen(*pickedObj_1, 1);
        return;
    }
    if (!pickedObj_1 && pickupHand) {
        pickedObj_1 = Pick(*pickupHand);
        if (pickedObj_1) Listen(*pickedObj_1, 1);
        hands = 1;
    } else if (!pickedObj_2 && pickupHand2) {
        pickedObj_2 = Pick(*pickupHand2);
        if (pickedObj_2) Listen(*pickedObj_2, 2);
        hands = 2;
    } else {
        return;
    }
    holdingHands = hands;
    if (engine::Animator* anim = _anim.Get()) {
        anim->SetInteger("HoldingHands", hands);
        anim->SetInteger("PickedHands", hands);
    }
}

void Boss::ThrowObject() {
    // The second hand empties first, so two throws in a row leave PickedHands at 1 and then 0.
    const int slot = pickedObj_2 ? 2 : 1;
    MyObject* object = (slot == 2 ? pickedObj_2 : pickedObj_1).Get();
    if (!object) return;
    ThrowStartPos = object->transform().position();
    // Detached from the hand, the object no longer follows the arm's animation while ThrowStep
    // sets its world position.
    object->gameObject().SetParent(nullptr);
    engine::TweenHandle& tween = slot == 2 ? throwTween_2 : throwTween_1;
    tween = engine::TweenValue(*this, 0.0f, 1.0f, ThrowEndDuration,
                               [this, slot](float t) { ThrowStep(slot, t); });
    if (_anim) _anim->SetInteger("PickedHands", slot == 2 ? 1 : 0);
}

void Boss::ThrowStep(int slot, float t) {
    engine::Handle<MyObject>& held = slot == 2 ? pickedObj_2 : pickedObj_1;
    engine::TweenHandle& tween = slot == 2 ? throwTween_2 : throwTween_1;
    MyObject* object = held.Get();
    if (!object) {
        tween.Kill();
        return;
    }
    if (t > 0.9f) {
        if (Player* player = r_player.Get()) player->KillMe();
        // The slot is cleared before DestroyMe, so an onDestroyed raised from there matches no
        // slot in OnObjectDestroyed, which still fires StopThrowing.
        held = nullptr;
        tween.Kill();
        object->DestroyMe();
        return;
    }
    // The hero's position is read on every step, so the object homes in. Starting at x 0 with the
    // hero at x 10, progress 0.5 gives x 5, plus the height curve times MaxHeight. Without a
    // player it stays above its start point.
    const glm::vec3 hero = r_player ? r_player->transform().position() : ThrowStartPos;
    const float progress = std::clamp(TransitioTime.Evaluate(t), 0.0f, 1.0f);
    object->transform().SetPosition(ThrowStartPos + (hero - ThrowStartPos) * progress +
                                    glm::vec3(0.0f, HeightCurve.Evaluate(t) * MaxHeight, 0.0f));
}

void Boss::Listen(MyObject& object, int slot) {
    const engine::Handle<Boss> self = this;
    std::array<int, 2>& ids = handSubscriptions_[slot - 1];
    ids[0] = object.onDestroyed.Subscribe(*this, [self](MyObject& gone) {
        if (self) self->OnObjectDestroyed(gone);
    });
    ids[1] = object.onHooked.Subscribe(*this, [self](MyObject& hooked) {
        if (self) self->OnObjectHooked(hooked);
    });
}

// Finds the subscription ids through the slot that still holds the object, so callers must run
// this before clearing pickedObj_1 or pickedObj_2.
void Boss::StopListening(MyObject& object) {
    for (int slot : {1, 2}) {
        if ((slot == 2 ? pickedObj_2 : pickedObj_1).Get() != &object) continue;
        const std::array<int, 2>& ids = handSubscriptions_[slot - 1];
        object.onDestroyed.Unsubscribe(ids[0]);
        object.onHooked.Unsubscribe(ids[1]);
    }
}

void Boss::OnObjectDestroyed(MyObject& object) {
    StopListening(object);
    if (pickedObj_1.Get() == &object) pickedObj_1 = nullptr;
    if (pickedObj_2.Get() == &object) pickedObj_2 = nullptr;
    SetTrigger("StopThrowing");
}

void Boss::OnObjectHooked(MyObject& object) {
    StopListening(object);
    for (int slot : {1, 2}) {
        engine::Handle<MyObject>& held = slot == 2 ? pickedObj_2 : pickedObj_1;
        if (held.Get() != &object) continue;
        object.gameObject().SetParent(nullptr);
        if (engine::Rigidbody* body = object.GetComponent<engine::Rigidbody>())
            body->isKinematic = false;
        (slot == 2 ? throwTween_2 : throwTween_1).Kill();
        held = nullptr;
        object.DestroyMe();
    }
}

}  // namespace game
