// The hero: start, the frame, animations and spawning; the rest of its operations live in
// PlayerShots.cpp, PlayerGrab.cpp, PlayerTravel.cpp and PlayerWinDeath.cpp.
#include "hero/Player.h"

#include "enemies/EnemiesParent.h"
#include "flow/GameManager.h"
#include "hero/HandAnimationManager.h"
#include "hero/HandsDynamicMovement.h"
#include "hero/PathColliderSystem.h"
#include "hero/PathFollower.h"
#include "meta/HandLook.h"
#include "meta/Skin.h"
#include "meta/SkinLocks.h"
#include "meta/SkinMaterial.h"
#include "platform/animation/Animator.h"
#include "platform/log/Log.h"
#include "platform/math/Interpolation.h"
#include "platform/physics/Rigidbody.h"
#include "platform/scene/SceneManager.h"
#include "props/MyObject.h"
#include "remote/ABTestHandler.h"
#include "ui/UI.h"

namespace game {

using engine::Log;

namespace {

// A missing switch handler counts as switched off, which leaves level 5 a falling bonus level in
// StartLayer2.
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
    // Invoke takes the method's registered string. Until it runs, `gameStarted` is false and both
    // update methods return at once.
    Invoke("StartLayer2", 0.01f);
}

// Order matters here: the enemy groups are collected before the camera aims at the closest enemy,
// and `gameStarted` is set after the handles that the frame code reads. It should run once per
// start, since a second run would replace the subscription id that OnDisable needs.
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
        // LateStart sets the speed to 5 or 10, so it has to precede the copy on the next line.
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
    // Made ahead of use and parked inactive 100 units below the origin, so it stays out of sight
    // until placed.
    if (engine::GameObject* marker = Spawn(circle, glm::vec3(0.0f, -100.0f, 0.0f))) {
        marker->SetActive(false);
        circleInstance = marker;
    }
    Skin();
    SetupCamera();

    const bool fallingBonusLevel = CurrentLevel() == 5 && !BonusLevelsSwitchedOn();
    // Swapped before SetBool, so that on the falling level EndCharge goes to the fall animator.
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

// Fills `enemies` so that stop n sits at index n - 1. With three groups numbered 1, 2 and 4, the 4
// gives index 3, is logged and leaves slot 2 empty; with a repeated number the later group wins.
// Code that reads the list must therefore expect null slots.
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

// An open win panel stops the whole frame. Hands() runs even before play starts and after death,
// while the steps below it need a living hero and a started game.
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
    // Cleared after Shoot(), so during the release frame Shoot() still sees the old value.
    if (engine().pointer().releasedThisFrame()) _shooted = false;
    if (_skin) PullRewardSkin();
    GrabArrival();
    // Comes after GrabArrival(), so the test sees this frame's result; a hold left without an
    // object ends through RemoveShoot().
    if (!_objectHold && hold) RemoveShoot();
    if (win) WinStep();
    if (handPoint) {
        // Odd counts use the left hand and even ones, 0 included, the right.
        const engine::Handle<engine::GameObject>& hand =
            _rightOrLeft % 2 != 0 ? leftHand : rightHand;
        if (hand) handPoint->transform().SetPosition(hand->transform().position());
    }
    EaseRopeCurves();
}

// Works on the state OnUpdate left this frame. Death stops only the look-at here; the win camera,
// hold pose and haptics are still called.
void Player::OnLateUpdate() {
    if (!gameStarted) return;
    if (_path && !_path->stope && _endJump && !_fall && !win) ForceStop();
    if (!die) CameraLookAt();
    WinCamera();
    HoldAnimation();
    ChargeHaptics();
}

// A skin on trial overrides the saved choice. OnUpdate calls this each frame, so a change of
// either is picked up without a further call.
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

// Called from OnLateUpdate, so Hold overrides a shoot flag set during OnUpdate; Idle is left as it
// is.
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

// With a manager this fires a trigger; the fallback is a bool that stays set until
// SetChangeDeactive clears it.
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

// Also returns nullptr when there is no scene manager, so callers test the result before use. The
// copy is unrotated: the quaternion's first argument is w.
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

// Id 0 means not subscribed. The handler captures `this`, so it is dropped here, and the reset
// keeps a second disable from unsubscribing twice.
void Player::OnDisable() {
    if (sectorSubscription_ != 0) {
        PathColliderSystem::onCollideSectorsEnter.Unsubscribe(sectorSubscription_);
        sectorSubscription_ = 0;
    }
}

}  // namespace game
