// The hero: aim and shots, the first shot's ropes and what they reach, and the second shot's ties.
#include "hero/Player.h"

#include <glm/geometric.hpp>

#include "enemies/Boss.h"
#include "enemies/Clone.h"
#include "enemies/EnemiesParent.h"
#include "enemies/Enemy.h"
#include "enemies/EnemyPart.h"
#include "enemies/Shield.h"
#include "feedback/HapticFeedback.h"
#include "flow/GameManager.h"
#include "hero/HandAnimationManager.h"
#include "meta/Skin.h"
#include "people/GirlPoint.h"
#include "platform/animation/Animator.h"
#include "platform/math/Interpolation.h"
#include "platform/physics/Physics.h"
#include "platform/physics/Rigidbody.h"
#include "platform/physics/SpringJoint.h"
#include "platform/render/Camera.h"
#include "platform/render/ParticleSystem.h"
#include "props/LeverHandler.h"
#include "props/MyObject.h"
#include "remote/ABTestHandler.h"
#include "services/GameAnalyticsManager.h"
#include "services/PhysicsLayers.h"
#include "ui/TutorialVedios.h"
#include "weapons/Bomb.h"
#include "weapons/BowArrow.h"
#include "webs/HookRope.h"
#include "webs/NullRope.h"
#include "webs/WebBall.h"
#include "webs/WebRope.h"

namespace game {

namespace {

// Tells a bomb that a shot is on its way to it, so that it ends the shot when it goes off;
// answers whether `target` is a bomb (a second shot then waits for it).
bool MarkBombShot(engine::GameObject& target) {
    // SecondShoot reads this flag too and ignores a tap on a bomb that already carries it.
    Bomb* bomb = target.GetComponent<Bomb>();
    if (bomb) bomb->hit = true;
    return bomb;
}

// The body part hit on `object`, with the enemy it belongs to; nullptr off the enemies' layer.
EnemyPart* PartOn(engine::GameObject* object) {
    return object && object->layer() == layers::kLiveEnemyPart ? object->GetComponent<EnemyPart>()
                                                               : nullptr;
}

// Both overloads answer false for a null object, so FirstShoot can pass the result of a cast that
// found nothing.
bool OnLayer(const engine::GameObject* object, int layer) {
    return object && object->layer() == layer;
}

bool OnLayer(const engine::GameObject* object, engine::LayerMask mask) {
    return object && mask.Contains(object->layer());
}

}  // namespace

// Eases the curve of the current ropes towards 1 while the hands hold and towards 0 otherwise.
// Both ropes share v_LinearRobe, so a new rope starts from the value the last one reached. Without
// a HandAnimationManager the animator's Jump flag decides for the web rope and its Hold flag for
// the hook rope; a missing animator counts as not holding.
void Player::EaseRopeCurves() {
    const float step = 5.0f * engine().time().deltaTime();
    // Clamped: a long frame reaches the pose instead of swinging past it.
    auto ease = [&](bool holding) {
        // A frame of 0.02 seconds gives a step of 0.1, so a tenth of the remaining way is covered:
        // 0, 0.1, 0.19 and so on. Above 0.2 seconds the step exceeds 1, and the clamp takes over.
        v_LinearRobe = engine::Lerp(v_LinearRobe, holding ? 1.0f : 0.0f, step);
        return v_LinearRobe;
    };
    const bool managerHolds = handAnimationManager && handAnimationManager->Hold;
    if (WebRope* rope = _webRope.Get()) {
        const bool holding = handAnimationManager ? managerHolds : anim && anim->GetBool("Jump");
        rope->LinearCurve = ease(holding);
    }
    if (HookRope* rope = _hookRope.Get()) {
        const bool holding = handAnimationManager ? managerHolds : anim && anim->GetBool("Hold");
        rope->LinearCurve = ease(holding);
    }
}

// Pulses while a web ball charges, about every 0.15 seconds at first and every 0.1, more strongly,
// once the ball has 90% of its original scale. With an original scale of 0.5 the change comes at
// 0.45.
void Player::ChargeHaptics() {
    const ABTestHandler* switches = ABTestHandler::Instance.Get();
    if (!switches || !switches->isImprovedHapticsVariantEnabled || !_charging || !_ball) return;
    const float deltaTime = engine().time().deltaTime();
    const bool fullCharge = _ball->transform().localScale().x >= 0.9f * _ball->_orirginalScale.x;
    float& timer = fullCharge ? fullChargeVibTimer : normalChargeVibTimer;
    timer -= deltaTime;
    if (timer > 0.0f) return;
    HapticFeedback::Play(fullCharge ? HapticType::HeavyImpact : HapticType::MediumImpact);
    // The timer is set afresh and not topped up, so a long frame gives one pulse instead of a
    // burst to catch up.
    timer = fullCharge ? 0.1f : 0.15f;
}

// On a screen of 900 by 1800 this means x below 300 and y above 1500, with the borders themselves
// outside. Shoot drops a release there.
bool Player::InTopLeftCorner(glm::vec2 position) const {
    const engine::Screen& screen = engine().screen();
    return position.y > screen.height * 5.0f / 6.0f && position.x < screen.width / 3.0f;
}

// Listeners hear the name before the operation runs, so they are told even when the operation then
// returns without firing.
void Player::StartShot(std::string_view name, void (Player::*operation)()) {
    onShotDecided.Raise(name);
    (this->*operation)();
}

// Turns the pointer's state into shots. Without a hook rope, a short tap fires the first shot on
// release, while a longer press charges a web ball. With a rope out, the press itself already
// fires: it throws the held object if there is one, and otherwise sends the second shot. The order
// of the tests matters, as StopeCharging changes the flags that later tests read.
void Player::Shoot() {
    const engine::Time& time = engine().time();
    const engine::Pointer& pointer = engine().pointer();
    if (time.timeScale() == 0.0f) return;
    if (anim && !anim->GetBool("EndCharge") && handAnimationManager)
        handAnimationManager->Idle = false;
    timeToShoot += time.deltaTime();
    // Shots reset this timer, so pointer input within the next 0.1 seconds is not looked at.
    if (timeToShoot < 0.1f) return;

    if (pointer.held() && !_dontShoot && !_skin && !RewardPickedUp && !_hookRope) {
        if (pointer.pressedThisFrame()) {
            // StopeCharging sets this flag, and StartCharge refuses to run while it is set, so a
            // new press has to clear it before the half-second wait begins.
            _cancelCharging = false;
            Invoke("StartCharge", 0.5f);
        }
        Charge();
    }

    if (pointer.pressedThisFrame() && _hookRope) {
        // The release that belongs to this press must not count as another tap; the flag makes the
        // code below swallow it.
        _shooted = true;
        StopeCharging();
    } else {
        if (pointer.releasedThisFrame()) {
            // Read before StopeCharging clears it. A release that ends a charge has dealt with the
            // ball there and must not fire a web shot as well.
            const bool wasCharging = _charging;
            StopeCharging();
            if (wasCharging) return;
        }
        // Covers a pointer that is no longer held although no release was reported in this frame.
        if (!pointer.held() && _charging) StopeCharging();
        if (!pointer.releasedThisFrame() || _dontShoot || RewardPickedUp || _skin ||
            InTopLeftCorner(pointer.position()))
            return;
        if (_shooted) {
            _shooted = false;
            return;
        }
        timeToShoot = 0.0f;
        nullPlayerActionTime = 0.0f;
        // A missed shot's strand is still out; OnNullRopeReachedDst clears it and so allows the
        // next shot.
        if (_nullRope) return;
        // With a rope out, a release that no earlier press has used up skips this block and goes
        // on to the throw or the second shot below.
        if (!_hookRope) {
            if (!_getIt) {
                StartShot("FirstShoot", &Player::FirstShoot);
                return;
            }
            _done = false;
            if (_objectHold && !_objectHold->drope) {
                StartShot("StartDrop", &Player::StartDrop);
                return;
            }
            // An item was marked as caught, but it is gone or already dropped. The tap counts as a
            // fresh first shot, and the leftover catch flags are cleared so that GetItem works for
            // the next object.
            StartShot("FirstShoot", &Player::FirstShoot);
            oneTime3 = false;
            _getIt = false;
            throwAimResult.reset();
            return;
        }
    }
    if (_objectHold) {
        StartShot("StartDrop", &Player::StartDrop);
    } else {
        StartShot("SecondShoot", &Player::SecondShoot);
    }
}

void Player::StartCharge() {
    // Half a second has passed since the press, so the state is tested again: the pointer may be
    // up, a rope may be out, or the charge may have been called off.
    if (!engine().pointer().held() || _hookRope || jump || _cancelCharging) return;
    // Besides ending a charge that is still running, this sets _cancelCharging, so another
    // StartCharge still waiting will return until the next press.
    StopeCharging();
    _charging = true;
    const int hand = _rightOrLeft;
    const bool leftHanded = hand % 2 == 0;
    SetAnimatorTrigger(leftHanded ? "Left Charge" : "Right Charge");
    const engine::Handle<engine::GameObject>& point = leftHanded ? ballLeftPoint : ballRightPoint;
    // The counter moves on at once, so its parity is reversed for the rest of the charge. With 4
    // the left hand charges and 5 is stored, which is why Charge and StopeCharging take an odd
    // value as left.
    _rightOrLeft = hand + 1;

    const glm::vec3 at = point ? point->transform().position() : glm::vec3(0.0f);
    engine::GameObject* ballObject = Spawn(webBall, glm::vec3(0.0f));
    _ball = ballObject ? ballObject->GetComponent<WebBall>() : nullptr;
    chargingVFX = Spawn(chargeFx, at);
    if (_ball) {
        _ball->parent = point;
        _ball->effect = chargingVFX ? chargingVFX->GetComponent<engine::ParticleSystem>() : nullptr;
    }
    if (anim) anim->SetBool("EndCharge", false);
    if (handAnimationManager) handAnimationManager->Idle = false;
}

// Keeps the charging effect at the hand, as the hand moves with its animation while the effect was
// spawned at a fixed place.
void Player::Charge() {
    if (!_charging || !chargingVFX) return;
    const engine::Handle<engine::GameObject>& point =
        _rightOrLeft % 2 != 0 ? ballLeftPoint : ballRightPoint;
    if (point) chargingVFX->transform().SetPosition(point->transform().position());
}

// Calls off a waiting charge and ends a running one. The cancel flag is set before the early
// return, so a call with no charge running still stops a StartCharge that is due. While a hook
// rope is out, a running charge is left untouched.
void Player::StopeCharging() {
    _cancelCharging = true;
    if (!_charging || _hookRope) return;
    const bool leftHanded = _rightOrLeft % 2 != 0;
    if (WebBall* ball = _ball.Get()) {
        // The ball must have grown to 0.2 in the left hand but 0.4 in the right. A ball of 0.3
        // therefore flies from the left hand and is destroyed in the right.
        if (ball->transform().localScale().x >= (leftHanded ? 0.2f : 0.4f)) {
            const engine::Handle<engine::GameObject>& hand = leftHanded ? leftHand : rightHand;
            SpawnEffect(shootEffect, hand ? hand->transform().position() : glm::vec3(0.0f), 1.0f);
            ball->Shoot(ignore, castRaduis, ignoreInBonus);
        } else {
            engine().Destroy(ball->gameObject());
        }
    }
    _charging = false;
    if (anim) anim->SetBool("EndCharge", true);
    Invoke("ShootAnimation", 0.2f);
    if (chargingVFX) engine().Destroy(*chargingVFX);
}

// Picks what a tap meant and fires the matching rope. Two casts are compared: a wide one that
// forgives a tap slightly off, and an exact ray with its own layer mask, so they can find
// different objects. Out of them comes a null rope for a miss, a swing rope for a crane or the
// winning helicopter, or a hook rope. The rest links the shot to what it will reach; the effect
// itself follows in OnFirstShootReachedDst.
void Player::FirstShoot() {
    // Set by FireSwingRope and cleared by RemoveShoot: no first shot while a swing is under way.
    if (_inCarne) return;
    timeToShoot = 0.0f;
    if (TutorialVedios::PanelShowing()) return;
    _bomb = false;
    const engine::Camera* camera = _cam ? _cam->GetComponent<engine::Camera>() : nullptr;
    if (!camera) return;
    const engine::Ray ray = camera->ScreenPointToRay(engine().pointer().position());

    std::optional<AimResult> aimed;
    // After a revival the tap's position does not matter for this cast: it looks straight ahead
    // from the camera with four times the usual radius. It applies to one shot, which also turns
    // gravity back on.
    if (hasRevivedFromJump) {
        aimed = AutoAimRay::AimRayCast(_cam->transform().position(), _cam->transform().forward(),
                                       4.0f * castRaduis, maxDistanceCast, ignore);
        hasRevivedFromJump = false;
        if (engine::Rigidbody* body = GetComponent<engine::Rigidbody>()) body->useGravity = true;
    } else {
        aimed = TouchAim(ray);
    }
    engine::RaycastHit exact;
    const bool hasExact =
        engine::Physics::Raycast(ray.origin, ray.direction, exact, maxDistanceCast, key);
    engine::GameObject* hit = hasExact && exact.collider ? &exact.collider->gameObject() : nullptr;
    engine::GameObject* target = aimed ? aimed->object() : nullptr;
    if ((!target && !hit) || RewardPickedUp) return;

    if (hit && hit->CompareTag("Reward")) {
        RewardPickedUp = true;
        Invoke("RemoveReward", 1.0f);
    }
    bool jumpReset = false;
    // In a jump, aiming at something other than a crane gives up the current web, and during the
    // first jump so does aiming at a crane. The jumpReset flag then keeps the fall test further
    // down from calling GameOver.
    if (target && ((jump && !target->CompareTag("Crane")) || _firstJump)) {
        RemoveShoot();
        if (_webRope) _webRope->FadeOut();
        _webRope = nullptr;
        jumpReset = true;
    }

    const glm::vec3 hero = transform().position();
    const float exactDistance = hit ? glm::distance(hero, exact.point) : 0.0f;
    // Where only one of the two casts found something, its distance stands for the other's.
    const float targetDistance = target ? glm::distance(hero, aimed->point) : exactDistance;
    const float hitDistance = hit ? exactDistance : targetDistance;
    // Must run before a rope is fired: it moves handPoint, where hook and null ropes start, to the
    // shooting hand, and advances the counter that FireSwingRope reads.
    engine::GameObject* firstStep = AlternateHands(true);
    _shoot = true;

    // True when just the wide cast found the enemy. If the exact ray is on an enemy too, this
    // stays false and the exact hit is used.
    const bool enemy =
        OnLayer(target, layers::kLiveEnemyPart) && !OnLayer(hit, layers::kLiveEnemyPart);
    const bool girl = OnLayer(target, layers::kCivilian);
    const bool bomb = OnLayer(target, layers::kFlyingBomb);
    const bool arrow = OnLayer(target, layers::kFlyingArc);

    // Decides whether the shot is a miss. With a maxDistance of 30, a wall hit at 40 is one, and
    // so is a crane while not jumping. Civilians, and enemies found by the wide cast alone, are
    // exempt from the range test. An enemy under the exact ray is not exempt.
    if ((!jump && !win) || targetDistance > maxDistance) {
        bool missed = false;
        if (target && !enemy && !girl) {
            missed = hitDistance > maxDistance || (target->CompareTag("Crane") && !jump);
        } else if (!target && OnLayer(hit, layers::kMissOnly)) {
            missed = true;
        }
        if (missed) FireNullRope(ray.direction);
    }

    bool aimAtTarget = false;
    // FireNullRope has set this for a miss, and then no real rope may follow.
    if (!_nullRope) {
        const bool helicopter = (target && target->CompareTag("Helicopter GFX")) ||
                                (hit && hit->CompareTag("Helicopter GFX"));
        if ((jump && target && target->CompareTag("Crane")) || (win && helicopter)) {
            if (_webRope) return;
            if (win) {
                // The helicopter ends the level's shooting: _dontShoot blocks further first shots
                // and _winInTheGame blocks SecondShoot.
                _dontShoot = true;
                _winInTheGame = true;
            }
            // After a win the wide cast may have found something beside the helicopter; then the
            // exact hit is the one to swing from.
            const bool onTarget = target && (!win || target->CompareTag("Helicopter GFX"));
            if (onTarget) {
                FireSwingRope(*target, aimed->point, aimed->Normal);
            } else if (hit) {
                FireSwingRope(*hit, exact.point, aimed ? aimed->Normal : exact.normal);
            }
        } else if ((hit && hit->GetComponent<game::Skin>()) || !jump) {
            // The wide cast wins if the exact ray found nothing, or if it found something other
            // than a grabbable object or a bomb while the wide cast has a civilian, enemy, bomb or
            // arrow. A tap just beside an enemy, landing on the wall behind, thus hooks the enemy,
            // while a tap right on a barrel in the grabbable layer takes the barrel.
            aimAtTarget = target && (!hit || (!OnLayer(hit, layers::kGrabbable) &&
                                              !OnLayer(hit, layers::kFlyingBomb) &&
                                              (girl || enemy || bomb || arrow)));
            if (aimAtTarget) {
                if (bomb && MarkBombShot(*target)) _bomb = true;
                FireHookRope(firstStep, *target, aimed->point, aimed->Normal);
            } else if (hit) {
                FireHookRope(firstStep, *hit, exact.point, exact.normal);
            }
            if (OnLayer(hit, layers::kReward)) {
                if (game::Skin* reward = hit->GetComponent<game::Skin>())
                    reward->hookRope = _hookRope ? &_hookRope->gameObject() : nullptr;
            }
            if (OnLayer(hit, layers::kFlyingBomb) && MarkBombShot(*hit)) _bomb = true;
        }
        // SecondShoot reads this flag to tie a civilian where its own aim finds them, and not
        // where the exact ray lands.
        if (girl || OnLayer(hit, layers::kCivilian)) _gitGirl = true;

        // Catches the case where the exact ray found the crane but the wide cast did not. If the
        // swing was already fired above, _webRope is set and the method ends here.
        if (jump && hit && hit->CompareTag("Crane")) {
            if (_webRope) return;
            FireSwingRope(*hit, exact.point, exact.normal);
        }
    }

    if (hit && hit->CompareTag("Shield")) {
        // The rope arrives later, so the hit point is kept as a marker for OnFirstShootReachedDst,
        // which passes its position to the shield.
        engine::GameObject& marker = hit->scene().CreateObject("Hit Point", hit);
        marker.transform().SetPosition(exact.point);
        _hitPoint1 = &marker;
        if (Shield* shield = hit->GetComponent<Shield>())
            shield->rope = _hookRope ? &_hookRope->gameObject() : nullptr;
    }
    if (OnLayer(hit, layers::kShootableDecoy) && _hookRope)
        engine().Destroy(_hookRope->gameObject(), 0.5f);
    SetAnimatorBool("Idle", false);
    if (!jumpReset && _fall) {
        _back = true;
        GameOver();  // the fall check keeps a caught hero alive
    }
    if (OnLayer(hit, layers::kLiveEnemyPart)) {
        if (const EnemyPart* part = hit->GetComponent<EnemyPart>(); part && part->parent) {
            _enemy = part->parent;
            _enemy->myPlayer = this;
        }
    }
    // An object on its way to the hand blocks the next shot until it arrives.
    if (OnLayer(hit, layers::kGrabbable) && !aimAtTarget && !jump) {
        if (const MyObject* object = hit->GetComponent<MyObject>()) {
            _dontShoot = true;
            // An object that is already disabled will not be drawn in, so the shot is withdrawn.
            // RemoveShoot also lifts the block just set, unless the hero is in fast mode or holds
            // an object.
            if (object->disabled) RemoveShoot();
        }
    }
}

// Aims in two passes. The first looks at the enemy layers alone, so an enemy within the radius is
// preferred even if something else lies nearer to the ray. The second takes the general mask, and
// in a bonus level doubles the radius, from 0.5 to 1 for example, and uses that level's own mask.
std::optional<AimResult> Player::TouchAim(const engine::Ray& ray) const {
    if (auto enemy = AutoAimRay::AimRayCast(ray.origin, ray.direction, castRaduis, maxDistanceCast,
                                            enemyLayer))
        return enemy;
    const bool bonusLevel = GameManager::InBonusLevel();
    return AutoAimRay::AimRayCast(ray.origin, ray.direction,
                                  bonusLevel ? 2.0f * castRaduis : castRaduis, maxDistanceCast,
                                  bonusLevel ? ignoreInBonus : ignore);
}

// Fires a swing rope without a tap, straight ahead of the camera and with four times the usual
// radius. The hands change and _shoot is set even when nothing is found or a web is already out.
void Player::AutoShoot() {
    if (!_cam) return;
    const std::optional<AimResult> aimed =
        AutoAimRay::AimRayCast(_cam->transform().position(), _cam->transform().forward(),
                               4.0f * castRaduis, maxDistanceCast, ignore);
    AlternateHands(false);
    _shoot = true;
    if (_webRope || !aimed || !aimed->object()) return;
    FireSwingRope(*aimed->object(), aimed->point, aimed->Normal);
    SetAnimatorBool("Idle", false);
}

// Runs when the first shot's rope arrives and acts by the layer or tag of what it reached. A kind
// that ends the shot calls RemoveShoot. For the others the rope stays in _hookRope, where the
// second shot can pick it up.
void Player::OnFirstShootReachedDst(glm::vec3, glm::vec3, engine::GameObject* objectGet) {
    if (!objectGet) {
        // RemoveShoot keeps the rope while an object is held or while a fast shot is blocked, so
        // it is destroyed here first.
        if (_hookRope) engine().Destroy(_hookRope->gameObject());
        RemoveShoot();
        return;
    }
    if (objectGet->layer() == layers::kLiveEnemyPart) {
        if (EnemyPart* part = objectGet->GetComponent<EnemyPart>()) {
            // An enemy that still has clones loses out through CloneGetHit and is not stuck by the
            // web.
            if (Enemy* enemy = part->parent.Get(); enemy && enemy->clones) {
                enemy->CloneGetHit(nullptr);
            } else if (enemy) {
                // Stuck reports through this variable whether armour took the hit; if so, the web
                // does not hold and the shot ends.
                bool isArmor = false;
                part->Stuck(isArmor, true, false, false);
                if (isArmor) {
                    GameAnalyticsManager::SendDesignEvent("Fight State : Shoot Armor");
                    RemoveShoot();
                }
            } else {
                part->Stuck(true, false, false);
            }
        }
    }
    if (objectGet->layer() == layers::kShootableDecoy) {
        objectGet->SetActive(false);
        if (Clone* decoy = objectGet->GetComponent<Clone>()) decoy->Smoke();
        RemoveShoot();
    }
    if (objectGet->layer() == layers::kGrabbable && !GameManager::InBonusLevel()) {
        if (MyObject* object = objectGet->GetComponent<MyObject>()) Grab(*object);
    }
    if (objectGet->layer() == layers::kCivilian) {
        if (GirlPoint* civilian = objectGet->GetComponent<GirlPoint>()) {
            // Returning here leaves isHolding as it was and _getEnemy cleared, as nothing was
            // caught.
            if (!civilian->Catchable()) {
                RemoveShoot();
                return;
            }
            SaveCivilian(*civilian);
            RemoveShoot();
        }
    }
    // A projectile that the web reached goes off in the air, harmlessly for a bomb.
    if (objectGet->layer() == layers::kFlyingBomb) {
        if (Bomb* bomb = objectGet->GetComponent<Bomb>()) bomb->Explosion(false, nullptr);
        RemoveShoot();
    }
    if (objectGet->layer() == layers::kFlyingArc) {
        if (BowArrow* arrow = objectGet->GetComponent<BowArrow>()) arrow->Explosion(fast, nullptr);
        RemoveShoot();
    }
    if (objectGet->CompareTag("Shield")) {
        if (Shield* shield = objectGet->GetComponent<Shield>()) {
            engine::GameObject* rope = _hookRope ? &_hookRope->gameObject() : nullptr;
            shield->GetHit(rope, _hitPoint1 ? _hitPoint1->transform().position()
                                            : objectGet->transform().position());
        }
    }
    // Once _skin is set, Shoot fires no first shot until PullRewardSkin has brought the reward in
    // and cleared it.
    if (objectGet->CompareTag("Reward")) _skin = objectGet->GetComponent<game::Skin>();
    isHolding = true;
    // Tells SecondShoot that the rope has arrived, so a tap more than 50 units away withdraws it.
    _getEnemy = true;
}

void Player::OnNullRopeReachedDst() {
    // Shoot returns while this is set, so it is cleared before the hands are reset.
    _nullRope = nullptr;
    RemoveShoot();
}

// Switches hands for a new shot and returns the middle joint of the hand in use, which may be
// null. An even counter means left: 4 shoots left and stores 5. Code that runs afterwards
// therefore sees the opposite parity. The flags of the previous shot's arrival are reset here too.
engine::GameObject* Player::AlternateHands(bool triggerThrow) {
    const int hand = _rightOrLeft;
    _addScale = false;
    _getEnemy = false;
    _rightOrLeft = hand + 1;
    const bool right = hand % 2 != 0;
    const engine::Handle<engine::GameObject>& shootingHand = right ? rightHand : leftHand;
    if (handPoint && shootingHand)
        handPoint->transform().SetPosition(shootingHand->transform().position());
    if (handAnimationManager) {
        handAnimationManager->Idle = false;
        (right ? handAnimationManager->RightShoot : handAnimationManager->LeftShoot) = true;
        if (triggerThrow) handAnimationManager->Trigger(animationTriggers::IgnoreThrow);
    } else {
        SetAnimatorBool(right ? "Right" : "Left", true);
    }
    return (right ? middleHandRight_2 : middleHandLeft).Get();
}

void Player::FireNullRope(const glm::vec3& direction) {
    if (!handPoint) return;
    engine::GameObject* strand = Spawn(nullRope, handPoint->transform().position());
    NullRope* rope = strand ? strand->GetComponent<NullRope>() : nullptr;
    if (!rope) return;
    _nullRope = rope;
    // The strand runs along the ray's direction and has no target object; its callback clears
    // _nullRope.
    rope->StartEmitting(*handPoint, direction, *this, [this] { OnNullRopeReachedDst(); });
    shotMissed = true;
}

void Player::FireSwingRope(engine::GameObject& anchored, const glm::vec3& point,
                           const glm::vec3& normal) {
    // AlternateHands has already advanced the counter, so an odd value means that the left hand
    // has just fired.
    const engine::Handle<engine::GameObject>& from = _rightOrLeft % 2 != 0 ? leftHand_2 : rightHand;
    if (!middleHandLeft || !middleHandRight || !from) return;
    engine::GameObject* ropeObject = Spawn(craneRope, point);
    WebRope* rope = ropeObject ? ropeObject->GetComponent<WebRope>() : nullptr;
    if (!rope) return;
    engine::GameObject& anchor = anchored.scene().CreateObject("Anchor", &anchored);
    anchor.transform().SetPosition(point);
    _webRope = rope;
    // Set once the rope really exists. Set earlier, a failed spawn would block both kinds of shot
    // until the next RemoveShoot.
    _inCarne = true;
    rope->StartEmitting(
        *middleHandLeft, *middleHandRight, *from, anchor, *this, [this] { Fast(); }, normal,
        webTip);
}

// Does nothing if a hand point or the prefab's HookRope is missing, so callers test _hookRope
// afterwards before they use it.
void Player::FireHookRope(engine::GameObject* firstStep, engine::GameObject& to,
                          const glm::vec3& point, const glm::vec3& normal) {
    if (!firstStep || !middleHandRight || !handPoint) return;
    engine::GameObject* ropeObject = Spawn(hookRope, handPoint->transform().position());
    HookRope* rope = ropeObject ? ropeObject->GetComponent<HookRope>() : nullptr;
    if (!rope) return;
    // Stored before the rope starts, since the arrival callback works with _hookRope, for example
    // when Grab hands it to the object.
    _hookRope = rope;
    rope->StartEmitting(
        *firstStep, *middleHandRight, *handPoint, to, point, normal, *this,
        [this](glm::vec3 position, glm::vec3 hitNormal, engine::GameObject* object) {
            OnFirstShootReachedDst(position, hitNormal, object);
        },
        webTip);
}

// Ends the current shot in two stages. The flags at the top are cleared in each case. The rope,
// the hand poses and the shooting block are kept while an object is held or while a fast shot is
// blocked. Code that wants a full reset after a catch must therefore clear _objectHold first, as
// Drop does.
void Player::RemoveShoot() {
    _bomb = false;
    _getEnemy = false;
    _inCarne = false;
    _gitGirl = false;
    RewardPickedUp = false;
    if ((fast && _dontShoot) || _objectHold) return;
    // Called while _hookRope is still set, so with a rope out it just cancels a waiting charge.
    // After the rope is cleared, it would end a running charge and could launch the ball.
    StopeCharging();
    if (_hookRope) engine().Destroy(_hookRope->gameObject());
    _hookRope = nullptr;
    _shoot = false;
    Animation();
    _dontShoot = false;
    myEnemy = nullptr;
    if (handAnimationManager) {
        handAnimationManager->RightShoot = false;
        handAnimationManager->LeftShoot = false;
    }
    hold = false;
}

// ---- The second shot: ties.

void Player::SecondShoot() {
    timeToShoot = 0.0f;
    if (_dontShoot || fast || _winInTheGame || _inCarne) return;
    // With hold set but oneTime3 not, the object is still on its way to the hand, and the rope is
    // busy with it.
    if ((hold && !oneTime3) || _firstJump) return;
    const engine::Camera* camera = _cam ? _cam->GetComponent<engine::Camera>() : nullptr;
    if (!camera) return;
    const engine::Ray ray = camera->ScreenPointToRay(engine().pointer().position());
    engine::RaycastHit exact;
    if (!engine::Physics::Raycast(ray.origin, ray.direction, exact, engine::Physics::kInfinity,
                                  ignore) ||
        !exact.collider || RewardPickedUp)
        return;
    engine::GameObject& hit = exact.collider->gameObject();
    if (hit.CompareTag("Reward")) return;
    _shoot = false;
    // The first shot hooked a bomb, or this one is already on its way to one.
    if (_bomb) return;
    if (const Bomb* bomb = OnLayer(&hit, layers::kFlyingBomb) ? hit.GetComponent<Bomb>() : nullptr;
        bomb && bomb->hit)
        return;
    const float hitDistance = glm::distance(transform().position(), exact.point);
    // Too far for a tie. If the first shot has already arrived its rope is withdrawn; otherwise
    // the tap is ignored and the rope flies on.
    if (hitDistance > 50.0f) {
        if (_getEnemy) RemoveShoot();
        return;
    }
    // This wider cast looks at enemyLayer alone. Its result is used for a bomb or a civilian;
    // other ties go to the exact hit.
    const std::optional<AimResult> aimed =
        AutoAimRay::AimRayCast(ray.origin, ray.direction, castRaduis, maxDistanceCast, enemyLayer);
    HookRope* rope = _hookRope.Get();
    if (!rope) return;
    engine::GameObject* target = aimed ? aimed->object() : nullptr;
    // A bomb, or the civilian the first shot was aimed at, is tied where the aim found it.
    const bool toTarget = target && (target->layer() == layers::kFlyingBomb || _gitGirl);
    if (toTarget) _gitGirl = false;
    rope->StartHookingShoot(
        toTarget ? aimed->point : exact.point,
        toTarget ? target->transform().eulerAngles() : exact.normal, *this,
        [this](glm::vec3 position1, glm::vec3 normal1, glm::vec3 position2, glm::vec3 normal2,
               engine::GameObject* first, engine::GameObject* second, HookRope& sender) {
            OnSecondShootReachedDst(position1, normal1, position2, normal2, first, second, sender);
        },
        [this](engine::SpringJoint* first, engine::SpringJoint* second, HookRope& sender) {
            OnSetupSprings(first, second, sender);
        },
        toTarget ? *target : hit, webTip);
    if (hitDistance > maxDistance && myEnemy) {
        // A long tie from the enemy the level linked to the hero: it grows to be seen from afar.
        myEnemy->far = true;
        myEnemy->AddScale();
        // These are not tied at such a range. The rope is still in _hookRope at this point, so
        // RemoveShoot can take it away with the shot.
        if (hit.GetComponent<MyObject>() || hit.GetComponent<EnemiesParent>()) {
            RemoveShoot();
            return;
        }
    }
    SpawnEffect(shootEffect, handPoint ? handPoint->transform().position() : glm::vec3(0.0f), 1.0f);
    Animation();
    // The held object is tied now and no longer carried; the drag damps its movement on the rope.
    if (hold) {
        hold = false;
        if (_objectHold)
            if (engine::Rigidbody* body = _objectHold->GetComponent<engine::Rigidbody>())
                body->drag = 10.0f;
    }
    // The rope belongs to the tie now: removing the shot no longer destroys it.
    _hookRope = nullptr;
}

void Player::OnSetupSprings(engine::SpringJoint* First, engine::SpringJoint* Second, HookRope&) {
    if (!First || !Second) return;
    // The pull kills the enemy at either end and flings an object at the other end.
    const glm::vec3 apart = First->transform().position() - Second->transform().position();
    const float length = glm::length(apart);
    // If both ends are in the same place there is no direction, and dividing by zero would give an
    // invalid velocity. Otherwise this has length 1 and points from Second to First: ends at x = 3
    // and x = 1 give (1, 0, 0).
    const glm::vec3 pull = length > 0.0f ? apart / length : glm::vec3(0.0f);
    // The same rules apply from either side, so the pair is handled twice with the roles swapped.
    for (auto [joint, other] : {std::pair{First, Second}, std::pair{Second, First}}) {
        engine::GameObject& object = joint->gameObject();
        if (const EnemyPart* part = PartOn(&object)) {
            // An enemy with clones left survives the pull.
            if (Enemy* enemy = part->parent.Get(); enemy && enemy->clones == 0) enemy->KillMe();
        } else if (OnLayer(&object, layers::kGrabbable)) {
            MyObject* thrown = object.GetComponent<MyObject>();
            if (!thrown) continue;
            thrown->drope = true;
            // The object is sent towards the opposite end of the tie, in the same way as a thrown
            // object is sent to its marker.
            thrown->targetPoint = &other->gameObject();
            if (engine::Rigidbody* body = other->connectedBody.Get()) body->velocity = pull;
            thrown->Hooked();
        }
    }
}

// Settles what a finished tie does to the objects at its two ends. Scenery comes first, then
// enemies and bosses, projectiles, shields and civilians. The blocks are mostly independent, so
// one tie can pass through several of them, such as an enemy tied to a bomb.
void Player::OnSecondShootReachedDst(glm::vec3, glm::vec3 hitNormal1, glm::vec3,
                                     glm::vec3 hitNorma2, engine::GameObject* firstObjectGetHit,
                                     engine::GameObject* secondObjectGetHit, HookRope& Sender) {
    engine::GameObject* first = firstObjectGetHit;
    engine::GameObject* second = secondObjectGetHit;
    if (!first || !second) {
        // SecondShoot gives up _hookRope once the tie is started, so RemoveShoot cannot reach this
        // rope and it is destroyed by hand.
        engine().Destroy(Sender.gameObject());
        RemoveShoot();
        return;
    }
    Sender.hideLine = true;
    // The method goes on and still uses Sender, here and after the other Destroy calls below, so
    // it relies on the object outlasting this call.
    if (OnLayer(second, layers::kMissOnly)) engine().Destroy(Sender.gameObject());
    // A tie is tight when one end is in the kTightEnds mask and the other on the default layer, in
    // either order. Two ends that are both in the mask do not count, unless the default layer is
    // part of it.
    const bool tight =
        OnLayer(first, layerMasks::kTightEnds)
            ? OnLayer(second, layers::kDefault)
            : OnLayer(second, layerMasks::kTightEnds) && OnLayer(first, layers::kDefault);
    if (second->CompareTag("Lever") && OnLayer(first, layers::kLeverPartner)) {
        if (LeverHandler* lever = second->GetComponent<LeverHandler>()) lever->LeverActivated();
    } else if (first->CompareTag("Lever") && OnLayer(second, layers::kLeverPartner)) {
        if (LeverHandler* lever = first->GetComponent<LeverHandler>()) lever->LeverActivated();
    }
    if (tight || (first->CompareTag("GlassBox") && second->CompareTag("Kettlebell")) ||
        (second->CompareTag("GlassBox") && first->CompareTag("Kettlebell")))
        Sender.MaximaseSpring();
    if (OnLayer(second, layers::kShootableDecoy)) {
        engine().Destroy(Sender.gameObject());
        if (Clone* decoy = second->GetComponent<Clone>()) decoy->Smoke();
        second->SetActive(false);
    }

    // An enemy at one end is held by the tie; one at the second end is killed by it.
    EnemyPart* firstPart = PartOn(first);
    EnemyPart* secondPart = PartOn(second);
    const auto bossOf = [](EnemyPart* part) { return part ? part->boss.Get() : nullptr; };
    if (firstPart && bossOf(secondPart))
        GameAnalyticsManager::SendDesignEvent("Fight State : Shoot Boss");
    const auto hookEnemy = [&](Enemy& enemy, EnemyPart& part, EnemyPart* other) {
        if (other) {
            GameAnalyticsManager::SendDesignEvent("Fight State : Hook between Enemies");
            const Enemy* otherEnemy = other->parent.Get();
            // The second argument says whether the enemy at the other end already has a rope.
            enemy.setRopeHooker(Sender, otherEnemy && otherEnemy->hookRope);
            // Stuck may hand back a release action. It is subscribed to the rope, so that the part
            // is let go when the rope raises onRemoveRigids. The last argument is true when both
            // ends are parts of the same enemy.
            if (auto release = part.Stuck(true, true, otherEnemy == &enemy))
                Sender.onRemoveRigids.Subscribe(std::move(release));
        } else {
            GameAnalyticsManager::SendDesignEvent("Fight State : Hook to in object");
            enemy.setRopeHooker(Sender, false);
            // Without a second enemy, the part is stuck with this flag set if the rope's two
            // points are less than 5 units apart.
            const bool nearby =
                glm::distance(Sender.hitPointStart(), Sender.startPointPosition) < 5.0f;
            if (auto release = part.Stuck(nearby, false, false))
                Sender.onRemoveRigids.Subscribe(std::move(release));
        }
    };
    const auto armourTakes = [&](EnemyPart& part, Enemy& enemy) {
        // The tests run in this order and stop at the first success, so one hit costs the enemy
        // one protection. True means that the hit is used up and the caller must leave the enemy
        // alone.
        if (!part.CheckArmor() && !part.CheckArms() && !enemy.RemoveOneArm()) return false;
        engine().Destroy(Sender.gameObject());
        RemoveShoot();
        GameAnalyticsManager::SendDesignEvent("Fight State : Shoot Armor");
        return true;
    };
    if (Enemy* enemy = firstPart ? firstPart->parent.Get() : nullptr) {
        if (enemy->clones) {
            engine().Destroy(Sender.gameObject());
        } else if (!armourTakes(*firstPart, *enemy)) {
            enemy->partGetHit = firstPart->Rigid;
            enemy->hitnormal = hitNorma2;
            enemy->pointToAddWeb = Sender.HookPosition;
            hookEnemy(*enemy, *firstPart, secondPart);
        }
    }
    // A dead decoy at either end cancels the tie, and the enemy at the second end is then not
    // touched.
    if (OnLayer(first, layers::kDeadDecoyEnemy) || OnLayer(second, layers::kDeadDecoyEnemy)) {
        engine().Destroy(Sender.gameObject());
    } else if (bossOf(secondPart)) {
        secondPart->Stuck(true, false, false);
        GameAnalyticsManager::SendDesignEvent("Fight State : Boss Stuck");
    } else if (Enemy* enemy = secondPart ? secondPart->parent.Get() : nullptr) {
        if (!armourTakes(*secondPart, *enemy)) {
            enemy->partGetHit = secondPart->Rigid;
            enemy->pointToAddWeb =
                Sender.t_HookedRigidbody ? &Sender.t_HookedRigidbody->gameObject() : nullptr;
            enemy->hitnormal = hitNormal1;
            // Without clones the hit kills; with clones it goes to CloneGetHit together with the
            // rope. In both cases the tie is attached afterwards.
            if (enemy->clones < 1) {
                enemy->KillMe();
            } else {
                enemy->CloneGetHit(&Sender.gameObject());
            }
            hookEnemy(*enemy, *secondPart, firstPart);
        }
    }
    // A boss tied to the scenery drags the rope along and slows down.
    if (OnLayer(first, layers::kLiveEnemyPart) != OnLayer(second, layers::kLiveEnemyPart)) {
        if (Boss* boss = bossOf(OnLayer(first, layers::kLiveEnemyPart) ? firstPart : secondPart)) {
            GameAnalyticsManager::SendDesignEvent("Fight State : Slow Down Boss");
            boss->Slow();
        }
    }
    // Projectiles at either end go off in the tie.
    for (engine::GameObject* end : {first, second}) {
        if (Bomb* bomb = OnLayer(end, layers::kFlyingBomb) ? end->GetComponent<Bomb>() : nullptr)
            bomb->Explosion(false, &Sender.gameObject());
    }
    if (BowArrow* box =
            OnLayer(first, layers::kFlyingArc) ? first->GetComponent<BowArrow>() : nullptr)
        box->Explosion(fast, &Sender.gameObject());
    if (BowArrow* box =
            OnLayer(second, layers::kFlyingArc) ? second->GetComponent<BowArrow>() : nullptr)
        box->Explosion(false, &Sender.gameObject());
    if (second->CompareTag("Shield")) {
        if (Shield* shield = second->GetComponent<Shield>()) {
            // The hit is placed at the rope's Step2 if there is one, and otherwise at the shield's
            // own position.
            shield->GetHit(&Sender.gameObject(), Sender.Step2 ? Sender.Step2->transform().position()
                                                              : second->transform().position());
        }
    }
    // A civilian at the second end (at the first, when both are) is caught by the tie.
    engine::GameObject* caught = OnLayer(second, layers::kCivilian)
                                     ? (OnLayer(first, layers::kCivilian) ? first : second)
                                     : nullptr;
    if (GirlPoint* civilian = caught ? caught->GetComponent<GirlPoint>() : nullptr;
        civilian && civilian->Catchable())
        SaveCivilian(*civilian);
    if (handAnimationManager) handAnimationManager->Hold = false;
    // Undoes what the first shot's arrival set: the tie is complete and the hands are free.
    isHolding = false;
}

// Shared by both shots, so a rescue is reported in the same way. Callers must check Catchable
// first, as it is not tested here.
void Player::SaveCivilian(GirlPoint& civilian) {
    civilian.Get(true);
    GameAnalyticsManager::SendDesignEvent("Fight State : Save People");
}

}  // namespace game
