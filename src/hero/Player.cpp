#include "hero/Player.h"

#include <algorithm>
#include <climits>
#include <glm/geometric.hpp>

#include "daily/DailyChallengesHandler.h"
#include "enemies/Bomb.h"
#include "enemies/Boss.h"
#include "enemies/BowArrow.h"
#include "enemies/Clone.h"
#include "enemies/EnemiesParent.h"
#include "enemies/Enemy.h"
#include "enemies/EnemyPart.h"
#include "enemies/GirlPoint.h"
#include "enemies/Helicopter.h"
#include "enemies/Shield.h"
#include "flow/GameManager.h"
#include "hero/ColliderSector.h"
#include "hero/GameFeel.h"
#include "hero/HandAnimationManager.h"
#include "hero/HandsDynamicMovement.h"
#include "hero/PathColliderSystem.h"
#include "hero/PathFollower.h"
#include "meta/HandLook.h"
#include "meta/Skin.h"
#include "meta/SkinLocks.h"
#include "meta/SkinMaterial.h"
#include "platform/animation/Animator.h"
#include "platform/core/Engine.h"
#include "platform/core/Scene.h"
#include "platform/log/Log.h"
#include "platform/math/Interpolation.h"
#include "platform/math/Smoothing.h"
#include "platform/physics/Physics.h"
#include "platform/physics/Rigidbody.h"
#include "platform/physics/SpringJoint.h"
#include "platform/render/Camera.h"
#include "platform/render/ParticleSystem.h"
#include "platform/scene/SceneManager.h"
#include "platform/store/KeyValueStore.h"
#include "props/LeverHandler.h"
#include "props/MyObject.h"
#include "remote/ABTestHandler.h"
#include "services/Attribution.h"
#include "services/GameAnalyticsManager.h"
#include "services/PhysicsLayers.h"
#include "ui/Haptics.h"
#include "ui/TutorialVedios.h"
#include "ui/UI.h"
#include "webs/HookRope.h"
#include "webs/NullRope.h"
#include "webs/WebBall.h"
#include "webs/WebRope.h"

namespace game {

using engine::Log;

namespace {

bool BonusLevelsSwitchedOn() {
    const ABTestHandler* switches = ABTestHandler::Instance.Get();
    return switches && switches->isBonusLevelsVariantEnabled;
}

int CurrentLevel() {
    const GameManager* manager = GameManager::Instance.Get();
    return manager ? manager->level : 0;
}

// Tells a bomb that a shot is on its way to it, so that it ends the shot when it goes off;
// answers whether `target` is a bomb (a second shot then waits for it).
bool MarkBombShot(engine::GameObject& target) {
    Bomb* bomb = target.GetComponent<Bomb>();
    if (bomb) bomb->hit = true;
    return bomb;
}

bool InFirstLevelOfFirstWorld() {
    const GameManager* manager = GameManager::Instance.Get();
    return manager && manager->world == 1 && manager->level == 1;
}

// The hands drop out of view with a body of their own.
void DropHands(engine::GameObject* hands) {
    if (hands && !hands->GetComponent<engine::Rigidbody>())
        hands->AddComponent<engine::Rigidbody>();
}

// The body part hit on `object`, with the enemy it belongs to; nullptr off the enemies' layer.
EnemyPart* PartOn(engine::GameObject* object) {
    return object && object->layer() == layers::kLiveEnemyPart ? object->GetComponent<EnemyPart>()
                                                               : nullptr;
}

bool OnLayer(const engine::GameObject* object, int layer) {
    return object && object->layer() == layer;
}
bool OnLayer(const engine::GameObject* object, engine::LayerMask mask) {
    return object && mask.Contains(object->layer());
}

}  // namespace

void Player::OnStart() {
    Invoke("StartLayer2", 0.01f);
}

void Player::StartLayer2() {
    _cam = engine().FindWithTag("MainCamera");
    if (_cam) _cam->transform().SetPosition(transform().position());
    sectorSubscription_ = PathColliderSystem::onCollideSectorsEnter.Subscribe(
        *this, [this](const std::vector<ColliderSector*>& sectors) {
            OnPathColliderSectorEnter(sectors);
        });
    playerRigidbody = GetComponent<engine::Rigidbody>();
    playerCollider = GetComponent<engine::Collider>();
    SetupEnemies();
    _originalSpeed = objectSpeed;
    _path = PathFollower::Instance;
    if (_path) {
        _path->LateStart();
        _originalPlayerSpeed = _path->speed;
    }
    _helicopter = engine().FindWithTag("Helicopter");
    if (cameraTarget && _cam) {
        cameraTarget->transform().SetPosition(FindClosestEnemy());
        _cam->transform().SetRotation(engine::LookRotation(cameraTarget->transform().position() -
                                                           _cam->transform().position()));
    }

    webTargets.clear();
    if (const engine::GameObject* targets = engine().FindWithTag("Target")) {
        for (const auto& child : targets->children())
            webTargets.emplace_back(child.get());
    }
    helicopterPoint = engine().FindWithTag("Point");
    if (engine::GameObject* marker = Spawn(circle, glm::vec3(0.0f, -100.0f, 0.0f))) {
        marker->SetActive(false);
        circleInstance = marker;
    }
    Skin();
    SetupCamera();

    const bool fallingBonusLevel = CurrentLevel() == 5 && !BonusLevelsSwitchedOn();
    if (fallAnimation && fallingBonusLevel) anim = fallAnimation;
    if (anim) anim->SetBool("EndCharge", true);
    gameStarted = true;
    if (fallingBonusLevel) {
        if (handAnimationManager) {
            engine::GameObject& handsObject = handAnimationManager->gameObject();
            if (engine::GameObject* effect =
                    Spawn(fallEffect, handsObject.transform().position(), &handsObject)) {
                effect->transform().SetLocalPosition(glm::vec3(0.0f));
                effect->transform().SetLocalRotation(glm::quat(1.0f, 0.0f, 0.0f, 0.0f));
            }
        }
        transform().Translate(transform().forward());
    }
}

void Player::SetupEnemies() {
    if (hands) _handPoint = hands->transform().localPosition();
    const std::vector<EnemiesParent*> groups = engine().FindObjectsOfType<EnemiesParent>();
    enemies.assign(groups.size(), nullptr);
    for (EnemiesParent* group : groups) {
        // Read in 64 bits: an authored stop number may be any int.
        const long long index = static_cast<long long>(group->num) - 1;
        if (index >= 0 && index < static_cast<long long>(enemies.size())) {
            enemies[index] = &group->gameObject();
        } else {
            Log::Error("Player: enemy group {} has the stop number {} of {} groups",
                       group->gameObject().name(), group->num, groups.size());
        }
    }
    const GameManager* manager = GameManager::Instance.Get();
    if (!manager || !manager->bonus) return;
    for (const auto& group : enemies) {
        if (group) group->SetActive(false);
    }
}

void Player::OnUpdate() {
    const UI* ui = UI::Instance.Get();
    if ((ui && ui->winPanel && ui->winPanel->activeInHierarchy()) || !gameStarted) return;
    Hands();
    const GameManager* manager = GameManager::Instance.Get();
    if (die || !manager || !manager->start) return;
    if (!_oneTime) {
        _oneTime = true;
        if (engine::GameObject* group = CurrentGroup()) StartGroup(*group);
    }
    if (_revive && handsDynamicMovement) handsDynamicMovement->revive();
    if (fast && !oneTime9) {
        oneTime9 = true;
        GameOver();
    }
    if (hold) Hold();
    Shoot();
    Skin();
    Movement();
    if (engine().pointer().releasedThisFrame()) _shooted = false;
    if (_skin) PullRewardSkin();
    GrabArrival();
    if (!_objectHold && hold) RemoveShoot();
    if (win) WinStep();
    if (handPoint) {
        const engine::Handle<engine::GameObject>& hand =
            _rightOrLeft % 2 != 0 ? leftHand : rightHand;
        if (hand) handPoint->transform().SetPosition(hand->transform().position());
    }
    EaseRopeCurves();
}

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

void Player::EaseRopeCurves() {
    const float step = 5.0f * engine().time().deltaTime();
    // Clamped: a long frame reaches the pose instead of swinging past it.
    auto ease = [&](bool holding) {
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

void Player::PullRewardSkin() {
    Log::Info("Get Skin");
    engine::GameObject& reward = _skin->gameObject();
    if (reward.childCount() > 3) reward.child(3)->SetActive(false);
    if (!handPoint) return;
    const glm::vec3 target = handPoint->transform().position();
    const glm::vec3 offset = target - reward.transform().position();
    const float stepLength = 2.0f * objectSpeed * engine().time().deltaTime();
    const float distance = glm::length(offset);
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

void Player::OnLateUpdate() {
    if (!gameStarted) return;
    if (_path && !_path->stope && _endJump && !_fall && !win) ForceStop();
    if (!die) CameraLookAt();
    WinCamera();
    HoldAnimation();
    ChargeHaptics();
}

void Player::ChargeHaptics() {
    const ABTestHandler* switches = ABTestHandler::Instance.Get();
    if (!switches || !switches->isImprovedHapticsVariantEnabled || !_charging || !_ball) return;
    const float deltaTime = engine().time().deltaTime();
    const bool fullCharge = _ball->transform().localScale().x >= 0.9f * _ball->_orirginalScale.x;
    float& timer = fullCharge ? fullChargeVibTimer : normalChargeVibTimer;
    timer -= deltaTime;
    if (timer > 0.0f) return;
    Haptics::Play(fullCharge ? HapticType::HeavyImpact : HapticType::MediumImpact);
    timer = fullCharge ? 0.1f : 0.15f;
}

bool Player::InTopLeftCorner(glm::vec2 position) const {
    const engine::Screen& screen = engine().screen();
    return position.y > screen.height * 5.0f / 6.0f && position.x < screen.width / 3.0f;
}

void Player::StartShot(std::string_view name, void (Player::*operation)()) {
    onShotDecided.Raise(name);
    (this->*operation)();
}

void Player::Shoot() {
    const engine::Time& time = engine().time();
    const engine::Pointer& pointer = engine().pointer();
    if (time.timeScale() == 0.0f) return;
    if (anim && !anim->GetBool("EndCharge") && handAnimationManager)
        handAnimationManager->Idle = false;
    timeToShoot += time.deltaTime();
    if (timeToShoot < 0.1f) return;

    if (pointer.held() && !_dontShoot && !_skin && !RewardPickedUp && !_hookRope) {
        if (pointer.pressedThisFrame()) {
            _cancelCharging = false;
            Invoke("StartCharge", 0.5f);
        }
        Charge();
    }

    if (pointer.pressedThisFrame() && _hookRope) {
        _shooted = true;
        StopeCharging();
    } else {
        if (pointer.releasedThisFrame()) {
            const bool wasCharging = _charging;
            StopeCharging();
            if (wasCharging) return;
        }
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
        if (_nullRope) return;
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
    if (!engine().pointer().held() || _hookRope || jump || _cancelCharging) return;
    StopeCharging();
    _charging = true;
    const int hand = _rightOrLeft;
    const bool leftHanded = hand % 2 == 0;
    SetAnimatorTrigger(leftHanded ? "Left Charge" : "Right Charge");
    const engine::Handle<engine::GameObject>& point = leftHanded ? ballLeftPoint : ballRightPoint;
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

void Player::Charge() {
    if (!_charging || !chargingVFX) return;
    const engine::Handle<engine::GameObject>& point =
        _rightOrLeft % 2 != 0 ? ballLeftPoint : ballRightPoint;
    if (point) chargingVFX->transform().SetPosition(point->transform().position());
}

void Player::StopeCharging() {
    _cancelCharging = true;
    if (!_charging || _hookRope) return;
    const bool leftHanded = _rightOrLeft % 2 != 0;
    if (WebBall* ball = _ball.Get()) {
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

void Player::FirstShoot() {
    if (_inCarne) return;
    timeToShoot = 0.0f;
    if (TutorialVedios::PanelShowing()) return;
    _bomb = false;
    const engine::Camera* camera = _cam ? _cam->GetComponent<engine::Camera>() : nullptr;
    if (!camera) return;
    const engine::Ray ray = camera->ScreenPointToRay(engine().pointer().position());

    std::optional<AimResult> aimed;
    if (hasRevivedFromJump) {
        aimed = AutoAimRay::AimRayCast(_cam->transform().position(), _cam->transform().forward(),
                                       4.0f * castRaduis, maxDistanceCast, ignore);
        hasRevivedFromJump = false;
        if (engine::Rigidbody* body = GetComponent<engine::Rigidbody>()) body->useGravity = true;
    } else {
        aimed = AutoAimRay::AimRayCast(ray.origin, ray.direction, castRaduis, maxDistanceCast,
                                       enemyLayer);
        if (!aimed) {
            const bool bonusLevel = GameManager::InBonusLevel();
            aimed = AutoAimRay::AimRayCast(ray.origin, ray.direction,
                                           bonusLevel ? 2.0f * castRaduis : castRaduis,
                                           maxDistanceCast, bonusLevel ? ignoreInBonus : ignore);
        }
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
    engine::GameObject* firstStep = AlternateHands(true);
    _shoot = true;

    const bool enemy =
        OnLayer(target, layers::kLiveEnemyPart) && !OnLayer(hit, layers::kLiveEnemyPart);
    const bool girl = OnLayer(target, layers::kCivilian);
    const bool bomb = OnLayer(target, layers::kFlyingBomb);
    const bool arrow = OnLayer(target, layers::kFlyingArc);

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
    if (!_nullRope) {
        const bool helicopter = (target && target->CompareTag("Helicopter GFX")) ||
                                (hit && hit->CompareTag("Helicopter GFX"));
        if ((jump && target && target->CompareTag("Crane")) || (win && helicopter)) {
            if (_webRope) return;
            if (win) {
                _dontShoot = true;
                _winInTheGame = true;
            }
            const bool onTarget = target && (!win || target->CompareTag("Helicopter GFX"));
            if (onTarget) {
                FireSwingRope(*target, aimed->point, aimed->Normal);
            } else if (hit) {
                FireSwingRope(*hit, exact.point, aimed ? aimed->Normal : exact.normal);
            }
        } else if ((hit && hit->GetComponent<game::Skin>()) || !jump) {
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
        if (girl || OnLayer(hit, layers::kCivilian)) _gitGirl = true;

        if (jump && hit && hit->CompareTag("Crane")) {
            if (_webRope) return;
            FireSwingRope(*hit, exact.point, exact.normal);
        }
    }

    if (hit && hit->CompareTag("Shield")) {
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
            if (object->disabled) RemoveShoot();
        }
    }
}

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

void Player::OnFirstShootReachedDst(glm::vec3, glm::vec3, engine::GameObject* objectGet) {
    if (!objectGet) {
        if (_hookRope) engine().Destroy(_hookRope->gameObject());
        RemoveShoot();
        return;
    }
    if (objectGet->layer() == layers::kLiveEnemyPart) {
        if (EnemyPart* part = objectGet->GetComponent<EnemyPart>()) {
            if (Enemy* enemy = part->parent.Get(); enemy && enemy->clones) {
                enemy->CloneGetHit(nullptr);
            } else if (enemy) {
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
    if (objectGet->CompareTag("Reward")) _skin = objectGet->GetComponent<game::Skin>();
    isHolding = true;
    _getEnemy = true;
}

void Player::OnNullRopeReachedDst() {
    _nullRope = nullptr;
    RemoveShoot();
}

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
    rope->StartEmitting(*handPoint, direction, *this, [this] { OnNullRopeReachedDst(); });
    shotMissed = true;
}

void Player::FireSwingRope(engine::GameObject& anchored, const glm::vec3& point,
                           const glm::vec3& normal) {
    const engine::Handle<engine::GameObject>& from = _rightOrLeft % 2 != 0 ? leftHand_2 : rightHand;
    if (!middleHandLeft || !middleHandRight || !from) return;
    engine::GameObject* ropeObject = Spawn(craneRope, point);
    WebRope* rope = ropeObject ? ropeObject->GetComponent<WebRope>() : nullptr;
    if (!rope) return;
    engine::GameObject& anchor = anchored.scene().CreateObject("Anchor", &anchored);
    anchor.transform().SetPosition(point);
    _webRope = rope;
    _inCarne = true;
    rope->StartEmitting(
        *middleHandLeft, *middleHandRight, *from, anchor, *this, [this] { Fast(); }, normal,
        webTip);
}

void Player::FireHookRope(engine::GameObject* firstStep, engine::GameObject& to,
                          const glm::vec3& point, const glm::vec3& normal) {
    if (!firstStep || !middleHandRight || !handPoint) return;
    engine::GameObject* ropeObject = Spawn(hookRope, handPoint->transform().position());
    HookRope* rope = ropeObject ? ropeObject->GetComponent<HookRope>() : nullptr;
    if (!rope) return;
    _hookRope = rope;
    rope->StartEmitting(
        *firstStep, *middleHandRight, *handPoint, to, point, normal, *this,
        [this](glm::vec3 position, glm::vec3 hitNormal, engine::GameObject* object) {
            OnFirstShootReachedDst(position, hitNormal, object);
        },
        webTip);
}

void Player::RemoveShoot() {
    _bomb = false;
    _getEnemy = false;
    _inCarne = false;
    _gitGirl = false;
    RewardPickedUp = false;
    if ((fast && _dontShoot) || _objectHold) return;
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

void Player::Skin() {
    SkinMaterial* looks = SkinMaterial::Instance.Get();
    if (!looks || !handMesh) return;
    looks->SkinsMaterial(tryIt ? skinToTry : SkinLocks::Selected(engine().store()), *handMesh,
                         false);
}

void Player::Animation() {
    if (!handAnimationManager) return;
    handAnimationManager->Idle = true;
    handAnimationManager->RightShoot = false;
    handAnimationManager->LeftShoot = false;
    handAnimationManager->Hold = false;
}

void Player::HoldAnimation() {
    if (!isHolding || !handAnimationManager) return;
    handAnimationManager->RightShoot = false;
    handAnimationManager->LeftShoot = false;
    handAnimationManager->Hold = true;
}

void Player::ShootAnimation() {
    if (handAnimationManager) handAnimationManager->Idle = true;
}

void Player::IdleAnimation() {
    SetAnimatorBool("Shoot", false);
    SetAnimatorBool("Idle", true);
}

void Player::SetChangeActive() {
    if (handAnimationManager) {
        handAnimationManager->Trigger(animationTriggers::Change);
    } else {
        SetAnimatorBool("Change", true);
    }
}

void Player::SetChangeDeactive() {
    if (handAnimationManager) {
        handAnimationManager->Trigger(animationTriggers::IgnoreChange);
    } else {
        SetAnimatorBool("Change", false);
    }
}

void Player::SetAnimatorBool(std::string_view name, bool value) {
    if (anim) anim->SetBool(name, value);
}

void Player::SetAnimatorTrigger(std::string_view name) {
    if (anim) anim->SetTrigger(name);
}

engine::GameObject* Player::Spawn(const engine::TemplateRef& source, const glm::vec3& position,
                                  engine::GameObject* parent) {
    engine::SceneManager* scenes = engine().GetSystem<engine::SceneManager>();
    if (!source || !scenes) return nullptr;
    return scenes->Instantiate(source, position, glm::quat(1.0f, 0.0f, 0.0f, 0.0f), parent);
}

void Player::SpawnEffect(const engine::TemplateRef& effect, const glm::vec3& position,
                         float seconds) {
    if (engine::GameObject* instance = Spawn(effect, position))
        engine().Destroy(*instance, seconds);
}

// ---- Travel along the path, stops, jumps and the camera.

engine::GameObject* Player::CurrentGroup() const {
    return enemyNumber >= 0 && enemyNumber < static_cast<int>(enemies.size())
               ? enemies[enemyNumber].Get()
               : nullptr;
}

void Player::StartGroup(engine::GameObject& group) {
    if (EnemiesParent* parent = group.GetComponent<EnemiesParent>()) parent->StarRunning();
}

void Player::NextPlace(engine::GameObject& parent) {
    parent.SetActive(false);
    nextEnemy = 0.0f;
    ++enemyNumber;
    if (_path) _path->stope = true;
    _endJump = true;
    Drop();
    RemoveShoot();
    if (enemyNumber >= static_cast<int>(enemies.size())) win = true;
    RestPose();
    _startjumping = false;
}

void Player::OnTriggerEnter(engine::Collider& other) {
    engine::GameObject& trigger = other.gameObject();
    if (!trigger.CompareTag("JustStop")) return;
    if (_path) _path->stope = false;
    if (handAnimationManager) {
        handAnimationManager->LeftShoot = false;
        handAnimationManager->RightShoot = false;
    } else {
        SetAnimatorBool("Right", false);
        SetAnimatorBool("Left", false);
    }
    RemoveShoot();
    engine().Destroy(trigger);
}

void Player::ForceStop() {
    if (_webRope) _webRope->FadeOut();
    _webRope = nullptr;
    const bool alive = !die;
    if (alive && enemyNumber < static_cast<int>(enemies.size())) {
        engine::GameObject* group = CurrentGroup();
        if (!group) {
            // A slot left empty by the stop numbers: the group found at that index stands in.
            const auto groups = engine().FindObjectsOfType<EnemiesParent>(true);
            if (enemyNumber < static_cast<int>(groups.size()))
                group = &groups[enemyNumber]->gameObject();
        }
        if (group) StartGroup(*group);
    }
    RemoveShoot();
    if (_path) _path->stope = false;
    if (circleInstance) circleInstance->SetActive(false);
    RestPose();
    isJumping = false;
    if (jump && vfxPoint) {
        if (engine::GameObject* effect = Spawn(vfx, vfxPoint->transform().position())) {
            effect->transform().SetLocalScale(glm::vec3(0.3f));
            engine().Destroy(*effect, 2.0f);
        }
    }
    jump = _endJump = fast = oneTime9 = false;
    if (alive) {
        _whatChild = 0;
        ++_whatCrane;
    }
    oneTime6 = _dontShoot = oneTime2 = false;
    if (!alive) jump = true;
    _currentSpeed = 0.0f;
}

void Player::OnPathColliderSectorEnter(const std::vector<ColliderSector*>& collidedSectors) {
    if (collidedSectors.empty() || !collidedSectors.front()->enabled) return;
    ColliderSector& sector = *collidedSectors.front();
    if (sector.Tag == "P") {
        StartJumping();
    } else if (sector.Tag == "S") {
        sector.Tag = "R";
        StopJump();
        if (TutorialVedios* guide = TutorialVedios::Instance.Get()) guide->show();
    }
    sector.enabled = false;
}

void Player::StartJumping() {
    isJumping = true;
    jump = true;
    if (!_firstJump) {
        RemoveShoot();
        Drop();
    }
    if (circleInstance) circleInstance->SetActive(true);
}

void Player::StartJumping2() {
    const bool moving = _path && _path->stope;
    if (isJumping || jump || !moving || win || _startjumping) return;
    StartJumping();
}

void Player::StopJump() {
    if (_path) _path->stope = false;
}

void Player::Movement() {
    if (!_path || enemyNumber >= static_cast<int>(enemies.size())) return;
    if (!jump) {
        if (!_firstJump) _path->speed = _originalPlayerSpeed;
        return;
    }
    _path->speed = Speed(fast);
    // Heights are measured from where the hero stood at set-up: the path's ground line.
    const float height = transform().position().y - _path->originalHight;
    if (!_firstJump) {
        if (height > 2.0f && !oneTime4 && !oneTime5) {
            // The top of the swing's arc: the rope lets go.
            oneTime4 = oneTime5 = true;
            fast = oneTime9 = oneTime6 = false;
            _dontShoot = true;
            RestPose();
            RemoveShoot();
            if (_webRope) _webRope->FadeOut();
            _webRope = nullptr;
        }
        // Below the ground line the hero falls; a jump that starts on it has not fallen.
        if (height < 0.0f && !oneTime6) {
            Fall();
            oneTime4 = oneTime5 = false;
            oneTime6 = true;
        }
    }
    if (height < 1.0f) _firstJump = false;
}

float Player::Speed(bool isFast) {
    const float deltaTime = engine().time().deltaTime();
    if (isFast) {
        _currentSpeed += acceleration * deltaTime;
    } else if (_currentSpeed > 4.0f) {
        _currentSpeed = std::max(4.0f, _currentSpeed - 5.0f * acceleration * deltaTime);
    } else {
        _currentSpeed = 4.0f;
    }
    return _currentSpeed;
}

void Player::Fast() {
    Haptics::PlayImproved(HapticType::LightImpact);
    if (win) {
        if (handAnimationManager) {
            handAnimationManager->stoped = true;
            handAnimationManager->Hold = true;
        } else {
            SetAnimatorBool("Jump", true);
        }
        Helicopter();
    } else {
        fast = true;
        if (handAnimationManager) {
            handAnimationManager->Hold = true;
        } else {
            SetAnimatorBool("Jump", true);
        }
        ++_whatChild;
    }
    _dontShoot = true;
}

void Player::Moving(engine::Transform& current, const glm::vec3& target) {
    current.SetPosition(engine::MoveTowards(current.position(), target,
                                            2.0f * objectSpeed * engine().time().deltaTime()));
}

void Player::SetupCamera() {
    if (!_cam) return;
    engine::Transform& camera = _cam->transform();
    if (cameraTarget) {
        cameraTarget->SetParent(nullptr);
        cameraTarget->transform().SetPosition(FindClosestEnemy());
    }
    if (handOrigin) {
        _cam->SetParent(handOrigin->parent());
        camera.SetPosition(handOrigin->transform().position());
    }
    if (hands) {
        hands->SetParent(_cam.Get());
        if (handPoints)
            hands->transform().SetLocalPosition(handPoints->transform().localPosition());
        if (handPoint)
            hands->transform().SetLocalEulerAngles(handPoint->transform().localEulerAngles());
    }
    camera.SetPosition(transform().position());
    if (cameraTarget)
        camera.SetRotation(
            engine::LookRotation(cameraTarget->transform().position() - camera.position()));
    smoothTarget = cameraTarget ? cameraTarget->transform().position() : camera.position();
    if (handsDynamicMovement) {
        handsDynamicMovement->InitHandsMovement();
        handsDynamicMovement->revive();
    }
    _cam->SetParent(nullptr);
}

void Player::Hands() {
    if (!_cam || die) return;
    const float follow = engine::Clamp01(engine().time().deltaTime() * 5.0f);
    engine::Transform& camera = _cam->transform();
    camera.SetPosition(engine::Lerp(camera.position(), transform().position(), follow));
    if (cameraTarget)
        smoothTarget = engine::Lerp(smoothTarget, cameraTarget->transform().position(), follow);
    const glm::vec3 look = smoothTarget - camera.position();
    if (glm::length(look) > 0.0f) {
        camera.SetRotation(engine::Slerp(camera.rotation(), engine::LookRotation(look),
                                         engine().time().deltaTime() * 10.0f));
    }
    glm::vec3 euler = camera.eulerAngles();
    euler.z = 0.0f;
    camera.SetEulerAngles(euler);
}

void Player::CameraLookAt() {
    if (win && helicopterPoint) PlaceCircle(helicopterPoint->transform().position());
    if (_fall || win || enemyNumber >= static_cast<int>(enemies.size()) || !cameraTarget) return;
    const float step = cameraSpeed * engine().time().deltaTime();
    engine::Transform& aim = cameraTarget->transform();
    if ((_path && _path->stope) || jump) {
        const float swing = 4.0f * GameFeel::CameraSwing();
        const engine::GameObject* anchors =
            _whatCrane >= 0 && _whatCrane < static_cast<int>(webTargets.size())
                ? webTargets[_whatCrane].Get()
                : nullptr;
        if (anchors && _whatChild >= 0 && _whatChild < anchors->childCount()) {
            const glm::vec3 anchor = anchors->child(_whatChild)->transform().position();
            aim.SetPosition(engine::MoveTowards(aim.position(), anchor, swing * step));
            PlaceCircle(anchor);
            return;
        }
        aim.SetPosition(engine::MoveTowards(aim.position(), FindClosestEnemy(), swing * step));
    } else {
        aim.SetPosition(engine::MoveTowards(aim.position(), FindClosestEnemy(), step));
    }
    if (circleInstance) circleInstance->transform().SetPosition({0.0f, -100.0f, 0.0f});
}

void Player::PlaceCircle(const glm::vec3& point) {
    if (!circleInstance || !_cam) return;
    const glm::vec3 forward = _cam->transform().forward();
    circleInstance->transform().SetPositionAndRotation(point - forward,
                                                       engine::LookRotation(forward));
}

glm::vec3 Player::FindClosestEnemy() {
    const glm::vec3 fallback = cameraTarget ? cameraTarget->transform().position() : lastEnemyPoint;
    const engine::GameObject* group = CurrentGroup();
    if (!group || group->childCount() == 0) return fallback;
    const GameManager* manager = GameManager::Instance.Get();
    // The first level teaches one enemy at a time: the camera keeps to the last one standing.
    const bool firstLevel = manager && manager->world == 1 && manager->level == 1;
    glm::vec3 sum(0.0f);
    int count = 0;
    bool firstCounted = false;
    for (int i = 0; i < group->childCount(); ++i) {
        const engine::GameObject& child = *group->child(i);
        if (const Enemy* enemy = child.GetComponent<Enemy>()) {
            if (enemy->jump || !enemy->head) continue;
            const glm::vec3 head = enemy->head->transform().position();
            sum = firstLevel ? head : sum + head;
            count = firstLevel ? 1 : count + 1;
            if (i == 0) firstCounted = true;
        } else if (const Boss* boss = child.GetComponent<Boss>(); boss && count == 0) {
            if (boss->head) return boss->head->transform().position();
        }
    }
    if (!firstCounted) {
        for (int i = 0; i < group->childCount(); ++i) {
            const Enemy* enemy = group->child(i)->GetComponent<Enemy>();
            if (!enemy) continue;
            sum +=
                enemy->head ? enemy->head->transform().position() : enemy->transform().position();
            ++count;
        }
    }
    if (nextEnemy > 0.0f) {
        nextEnemy -= engine().time().deltaTime();
        return lastEnemyPoint;
    }
    // A group of nothing but props keeps the aim where it was.
    if (count == 0) return lastEnemyPoint;
    lastEnemyPoint = sum / static_cast<float>(count);
    return lastEnemyPoint;
}

void Player::RestPose() {
    if (handAnimationManager) {
        Animation();
    } else {
        SetAnimatorBool("Idle", true);
        SetAnimatorBool("Right", false);
        SetAnimatorBool("Left", false);
    }
    isHolding = false;
}

void Player::OnDisable() {
    if (sectorSubscription_ != 0) {
        PathColliderSystem::onCollideSectorsEnter.Unsubscribe(sectorSubscription_);
        sectorSubscription_ = 0;
    }
}

// ---- Win, death and revive.

void Player::WinStep() {
    if (!oneTime7) {
        Done();
        RemoveShoot();
    }
    const UI* ui = UI::Instance.Get();
    const bool panelShown = ui && ui->winPanel && ui->winPanel->activeInHierarchy();
    if (!panelShown && helicopterPoint) {
        const glm::vec3 hero = transform().position();
        glm::vec3 walkTo = helicopterPoint->transform().position() - 3.0f * transform().forward();
        walkTo.y = hero.y;
        if (glm::distance(hero, walkTo) > 9.0f)
            transform().SetPosition(
                engine::MoveTowards(hero, walkTo, 6.0f * engine().time().deltaTime()));
    }
    const float height = transform().position().y;
    if (height < -3.5f) Fall();
    if (height < -1.0f && playerCollider) playerCollider->isTrigger = true;
}

void Player::Done() {
    if (_path) engine().Destroy(*_path);
    _path = nullptr;
    oneTime7 = true;
    if (circleInstance) circleInstance->SetActive(true);
    RemoveShoot();
    if (playerRigidbody) {
        playerRigidbody->isKinematic = false;
        playerRigidbody->useGravity = true;
        playerRigidbody->constraints = engine::RigidbodyConstraints::FreezeRotation;
    }
}

void Player::WinCamera() {
    if (!win) return;
    if (cameraTarget && _helicopter)
        cameraTarget->transform().SetPosition(_helicopter->transform().position());
    if (_winInTheGame) HoldAnimation();
}

void Player::Helicopter() {
    if (!_helicopter) return;
    if (game::Helicopter* helicopter = _helicopter->GetComponent<game::Helicopter>())
        helicopter->move = true;
    gameObject().SetParent(_helicopter.Get());
    HoldAnimation();
    engine::SpringJoint& joint = gameObject().AddComponent<engine::SpringJoint>();
    if (playerRigidbody) AddPhysics(joint, *playerRigidbody);
    Invoke("EndGame", 1.5f);
}

void Player::AddPhysics(engine::SpringJoint& joint, engine::Rigidbody& rb) {
    rb.isKinematic = false;
    rb.useGravity = true;
    rb.constraints = engine::RigidbodyConstraints::None;
    joint.PinTo(helicopterPoint ? helicopterPoint->GetComponent<engine::Rigidbody>() : nullptr,
                {.minDistance = 0.005f,
                 .maxDistance = 0.01f,
                 .spring = 70.0f,
                 .damper = 7.0f,
                 .massScale = 4.5f});
}

void Player::EndGame() {
    RemoveShoot();
    RealWin();
}

void Player::RealWin() {
    // Several things may end a level in the same run of frames (a last civilian saved, another
    // lost): it is won once.
    if (levelWon_) return;
    levelWon_ = true;
    UI* ui = UI::Instance.Get();
    if (ui) {
        for (const auto& panel : {ui->HandCamera, ui->winPanel})
            if (panel) panel->SetActive(true);
        for (const auto& panel : {ui->gameplayPanel, ui->startPanel})
            if (panel) panel->SetActive(false);
    }
    const GameManager* manager = GameManager::Instance.Get();
    Log::Info("Send win event {}1", manager ? manager->levelNum : 0);
    if (sendEvent || !GameAnalyticsManager::Instance) return;
    sendEvent = true;
    engine::KeyValueStore& store = engine().store();
    // Read from the store, so any int may arrive: the count stops at the largest.
    const int completed = std::min(store.GetInt("LevelsCompleted", 0), INT_MAX - 1) + 1;
    store.SetInt("LevelsCompleted", completed);
    for (const int milestone : {5, 10, 15, 20, 30, 40}) {
        if (completed == milestone)
            Attribution::TrackEvent(engine(),
                                    "levelsCompleted" + std::to_string(milestone) + "Token");
    }
    if (manager) GameAnalyticsManager::AddProgression({1, manager->LevelName()});
    GameAnalyticsManager::Instance->FireAllEvents();
    ReportWinToDailyChallenges();
}

void Player::ReportWinToDailyChallenges() const {
    DailyChallengesHandler::Report(DailyChallengeType::Level, 1);
    if (!shotMissed) DailyChallengesHandler::Report(DailyChallengeType::FinishWithoutMissing, 1);
    const UI* hud = UI::Instance.Get();
    const auto enemies = engine().FindObjectsOfType<Enemy>().size();
    if (hud && enemies > 0 &&
        static_cast<float>(hud->headshot) / static_cast<float>(enemies) > 0.6f)
        DailyChallengesHandler::Report(DailyChallengeType::FinishWith3Stars, 1);
}

void Player::KillMe() {
    if (_revive) return;
    heath -= 2;
    if (heath > 0 || die) return;
    RemoveShoot();
    DropObject();
    DropHands(hands.Get());
    if (anim) anim->applyRootMotion = false;
    die = true;
    if (GameManager* manager = GameManager::Instance.Get()) manager->GameOver();
    for (HookRope* rope : engine().FindObjectsOfType<HookRope>())
        engine().Destroy(rope->gameObject());
}

void Player::Fall() {
    if (fast) return;
    if (!InFirstLevelOfFirstWorld()) {
        if (playerRigidbody) {
            playerRigidbody->isKinematic = false;
            playerRigidbody->useGravity = true;
            playerRigidbody->constraints = engine::RigidbodyConstraints::None;
        }
        if (_path) _path->stope = fast;
        _fall = true;
        Invoke("GameOver", 2.0f);
    }
    _back = fast;
    Haptics::Play(HapticType::HeavyImpact);
}

void Player::GameOver() {
    Log::Info("GAME OVER");
    const UI* ui = UI::Instance.Get();
    const bool panelShown = ui && ui->winPanel && ui->winPanel->activeInHierarchy();
    if (_winInTheGame || !_fall || panelShown) return;
    _fall = false;
    Haptics::Play(HapticType::HeavyImpact);
    if (!_back && !fast) {
        die = true;
        if (GameManager* manager = GameManager::Instance.Get()) manager->GameOver();
        DropHands(hands.Get());
        return;
    }
    // A web caught the hero: it hangs where it is and the path carries it on.
    if (playerRigidbody) playerRigidbody->constraints = engine::RigidbodyConstraints::FreezeAll;
    if (_path) _path->stope = true;
}

void Player::Revive() {
    _revive = true;
    Invoke("RemoveRevive", 0.5f);
    if (GameManager* manager = GameManager::Instance.Get()) manager->Revive();
    die = false;
    if (hands) {
        if (engine::Rigidbody* body = hands->GetComponent<engine::Rigidbody>())
            engine().Destroy(*body);
        hands->transform().SetLocalPosition(_handPoint);
    }
    if (handsDynamicMovement) handsDynamicMovement->revive();
    if (jump || win) {
        Log::Info("Revive Jump or win");
        if (playerRigidbody) playerRigidbody->constraints = engine::RigidbodyConstraints::FreezeAll;
        if (_path) _path->stope = true;
        hasRevivedFromJump = true;
        _endJump = true;
    } else {
        Log::Info("Revive not jump and not win");
        if (engine::GameObject* group = CurrentGroup()) {
            if (EnemiesParent* parent = group->GetComponent<EnemiesParent>()) parent->kill = true;
            // A boss does not die with its group's order: it is killed itself.
            for (Boss* boss : group->GetComponentsInChildren<Boss>())
                boss->KillMe();
        }
    }
    if (win) {
        Log::Info("Revive Win");
        RealWin();
        AutoShoot();
    }
}

// ---- Grabbing and throwing.

void Player::Grab(MyObject& object) {
    Haptics::PlayImproved(HapticType::MediumImpact);
    object.hookRope = _hookRope;
    object.Ready();
    hold = true;
    objectSpeed = _originalSpeed;
    object.hold = true;
    _objectHold = &object;
    if (object._collider) object._collider->isTrigger = true;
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
    _objectHold = nullptr;
    RemoveShoot();
}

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

// ---- The second shot: ties.

void Player::SecondShoot() {
    timeToShoot = 0.0f;
    if (_dontShoot || fast || _winInTheGame || _inCarne) return;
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
    if (hitDistance > 50.0f) {
        if (_getEnemy) RemoveShoot();
        return;
    }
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
        if (hit.GetComponent<MyObject>() || hit.GetComponent<EnemiesParent>()) {
            RemoveShoot();
            return;
        }
    }
    SpawnEffect(shootEffect, handPoint ? handPoint->transform().position() : glm::vec3(0.0f), 1.0f);
    Animation();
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
    const glm::vec3 pull = length > 0.0f ? apart / length : glm::vec3(0.0f);
    for (auto [joint, other] : {std::pair{First, Second}, std::pair{Second, First}}) {
        engine::GameObject& object = joint->gameObject();
        if (const EnemyPart* part = PartOn(&object)) {
            if (Enemy* enemy = part->parent.Get(); enemy && enemy->clones == 0) enemy->KillMe();
        } else if (OnLayer(&object, layers::kGrabbable)) {
            MyObject* thrown = object.GetComponent<MyObject>();
            if (!thrown) continue;
            thrown->drope = true;
            thrown->targetPoint = &other->gameObject();
            if (engine::Rigidbody* body = other->connectedBody.Get()) body->velocity = pull;
            thrown->Hooked();
        }
    }
}

void Player::OnSecondShootReachedDst(glm::vec3, glm::vec3 hitNormal1, glm::vec3,
                                     glm::vec3 hitNorma2, engine::GameObject* firstObjectGetHit,
                                     engine::GameObject* secondObjectGetHit, HookRope& Sender) {
    engine::GameObject* first = firstObjectGetHit;
    engine::GameObject* second = secondObjectGetHit;
    if (!first || !second) {
        engine().Destroy(Sender.gameObject());
        RemoveShoot();
        return;
    }
    Sender.hideLine = true;
    if (OnLayer(second, layers::kMissOnly)) engine().Destroy(Sender.gameObject());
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
            enemy.setRopeHooker(Sender, otherEnemy && otherEnemy->hookRope);
            if (auto release = part.Stuck(true, true, otherEnemy == &enemy))
                Sender.onRemoveRigids.Subscribe(std::move(release));
        } else {
            GameAnalyticsManager::SendDesignEvent("Fight State : Hook to in object");
            enemy.setRopeHooker(Sender, false);
            const bool nearby =
                glm::distance(Sender.hitPointStart(), Sender.startPointPosition) < 5.0f;
            if (auto release = part.Stuck(nearby, false, false))
                Sender.onRemoveRigids.Subscribe(std::move(release));
        }
    };
    const auto armourTakes = [&](EnemyPart& part, Enemy& enemy) {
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
    isHolding = false;
}

void Player::SaveCivilian(GirlPoint& civilian) {
    civilian.Get(true);
    GameAnalyticsManager::SendDesignEvent("Fight State : Save People");
}

}  // namespace game
