#include "hero/Player.h"

#include <exception>
#include <glm/geometric.hpp>

#include "enemies/EnemiesParent.h"
#include "flow/GameManager.h"
#include "hero/HandAnimationManager.h"
#include "meta/Skin.h"
#include "platform/animation/Animator.h"
#include "platform/core/Engine.h"
#include "platform/log/Log.h"
#include "platform/log/StackTrace.h"
#include "platform/math/Interpolation.h"
#include "platform/scene/SceneManager.h"
#include "platform/store/KeyValueStore.h"
#include "props/MyObject.h"
#include "remote/ABTestHandler.h"
#include "ui/Haptics.h"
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

}  // namespace

void Player::OnStart() {
    try {
        Invoke("StartLayer2", 0.01f);
    } catch (const std::exception& error) {
        Log::Error("{} : {}", error.what(), engine::CaptureStackTrace());
    }
}

void Player::StartLayer2() {
    _cam = engine().FindWithTag("MainCamera");
    if (_cam) _cam->transform().SetPosition(transform().position());
    SetupEnemies();
    _originalSpeed = objectSpeed;
    _helicopter = engine().FindWithTag("Helicopter");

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
        const int index = group->num - 1;
        if (index >= 0 && index < static_cast<int>(enemies.size())) {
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
    _skin = nullptr;
}

void Player::OnLateUpdate() {
    if (!gameStarted) return;
    LateMovement();
    WinCamera();
    HoldAnimation();
    ChargeHaptics();
}

void Player::ChargeHaptics() {
    const ABTestHandler* switches = ABTestHandler::Instance.Get();
    if (!switches || !switches->isImprovedHapticsVariantEnabled || !_charging || !_ball) return;
    const GameManager* manager = GameManager::Instance.Get();
    const bool vibration = manager && manager->vibration;
    const float deltaTime = engine().time().deltaTime();
    const bool fullCharge = _ball->transform().localScale().x >= 0.9f * _ball->orirginalScale.x;
    float& timer = fullCharge ? fullChargeVibTimer : normalChargeVibTimer;
    timer -= deltaTime;
    if (timer > 0.0f) return;
    if (vibration) Haptics::Play(fullCharge ? HapticType::HeavyImpact : HapticType::MediumImpact);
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
    if (_ball) _ball->parent = point;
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
    // The worn skin's materials come from the shop's skin table once it exists; the index is
    // the tried skin, else the selected one.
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
        StartRoutine(DestroyAfter(instance, seconds));
}

engine::Routine Player::DestroyAfter(engine::Handle<engine::GameObject> object, float seconds) {
    co_await engine::WaitSeconds{seconds};
    if (object) engine().Destroy(*object);
}

}  // namespace game
