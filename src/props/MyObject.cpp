/*
 * Carries a loose object through being hooked, thrown, broken and blown up. While drope is set,
 * OnUpdate moves it to targetPoint and Arrive breaks it there, or Stope drops it after a time
 * limit. DestroyMe and ManualExplosion call each other for explosive objects, and _oneTime3 and
 * _oneTime let each do its work at most once, whichever came first. The sphere scans share the
 * _colliders buffer, so each must be finished with before the next begins. Arrive and
 * ManualExplosion go on using the object after DestroyMe has called Destroy, which relies on its
 * removal being deferred.
 */
#include "props/MyObject.h"

#include <glm/geometric.hpp>

#include <algorithm>
#include <array>

#include "daily/DailyChallengesHandler.h"
#include "enemies/Enemy.h"
#include "enemies/EnemyPart.h"
#include "feedback/HapticFeedback.h"
#include "flow/GameManager.h"
#include "hero/GameFeel.h"
#include "hero/Player.h"
#include "platform/core/Engine.h"
#include "platform/math/Smoothing.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Physics.h"
#include "platform/physics/Rigidbody.h"
#include "platform/physics/SpringJoint.h"
#include "platform/scene/SceneManager.h"
#include "props/Debris.h"
#include "services/GameAnalyticsManager.h"
#include "services/PhysicsLayers.h"
#include "weapons/Bomb.h"
#include "webs/HookRope.h"
#include "webs/Rope.h"

namespace game {

namespace {

constexpr float kThrowSpeed = 20.0f;  // units per second
constexpr float kArrivalDistance = 0.2f;
constexpr float kHitRadius = 1.0f;       // a thrown object hits the enemy it lands within
constexpr float kBombFuseRadius = 0.5f;  // a breaking object sets off bombs this close

}  // namespace

MyObject* MyObject::Of(const engine::Collider& collider) {
    // The collider may sit on a child object, so the object of its body is tried second.
    if (MyObject* object = collider.gameObject().GetComponent<MyObject>()) return object;
    const engine::Rigidbody* body = collider.attachedRigidbody();
    return body ? body->GetComponent<MyObject>() : nullptr;
}

void MyObject::OnStart() {
    _rb = GetComponent<engine::Rigidbody>();
    _collider = GetComponent<engine::Collider>();
    // A bonus level keeps the mass and layer set in the scene.
    if (GameManager::InBonusLevel()) return;
    if (_rb) _rb->mass = 9.0f;
    gameObject().SetLayer(layers::kGrabbable);
}

void MyObject::OnUpdate() {
    if (!hold && GetComponent<engine::SpringJoint>()) {
        // Hanging on its spring, not held: it swings freely.
        _oneString = true;
        if (_rb) _rb->isKinematic = false;
        if (_collider) _collider->isTrigger = false;
    }
    if (drope) {
        Arrive();
        if (drope) Fly();
    } else if (down >= 0.0f) {
        // Outside a throw, Down gives a small push about every 2 s; the count starts again at 2
        // each time.
        down -= engine().time().deltaTime();
    } else {
        down = 2.0f;
        Down();
    }
    if (randomRotate) {
        // Drawn anew each frame, and the same angle goes to all three axes.
        const float r = static_cast<float>(engine().random().Range(100, 150));
        transform().Rotate(glm::vec3(engine().time().deltaTime() * r));
    }
}

void MyObject::Arrive() {
    // A target at the exact world origin is a marker that was never placed.
    if (!targetPoint || _oneTime2) return;
    const glm::vec3 target = targetPoint->transform().position();
    if (target == glm::vec3(0.0f) ||
        glm::distance(transform().position(), target) > kArrivalDistance)
        return;
    _oneTime2 = true;
    if (scale && _cracks) _cracks->transform().SetLocalScale(transform().lossyScale());
    // Comes first because it releases or makes the debris and ensures the Debris component looked
    // up below.
    DestroyMe();
    HitOneEnemy();
    if (Debris* debris = _cracks ? _cracks->GetComponent<Debris>() : nullptr)
        debris->Invoke("FallThrough", 1.0f);
}

void MyObject::HitOneEnemy() {
    const int found =
        engine::Physics::OverlapSphereNonAlloc(transform().position(), kHitRadius, _colliders);
    for (int i = 0; i < found; ++i) {
        EnemyPart* part = _colliders[i] ? _colliders[i]->GetComponent<EnemyPart>() : nullptr;
        if (!part) continue;
        // The first part found takes the hit; the object hits one enemy at most.
        if (!oneKill) {
            oneKill = true;
            part->GitHitWithBox();
        }
        // Returns even if oneKill was already set, so later parts are not tried.
        return;
    }
}

void MyObject::Fly() {
    // At 60 frames per second a step is 0.33 units, more than kArrivalDistance, but MoveTowards
    // stops at the target instead of passing it. Within the 0.8 s limit a throw covers about 16
    // units, so a fixed target farther away is not reached. kiiled halts the movement but not the
    // timer.
    if (!kiiled && targetPoint) {
        transform().SetPosition(engine::MoveTowards(transform().position(),
                                                    targetPoint->transform().position(),
                                                    kThrowSpeed * engine().time().deltaTime()));
    }
    // A throw that has not arrived 0.8 s after it began ends as a fall.
    if (!IsInvoking("Stope")) Invoke("Stope", 0.8f);
    // A rope body that held it lets go.
    if (myRope) engine().Destroy(myRope->gameObject());
}

void MyObject::Stope() {
    if (!drope) return;
    drope = false;
    if (_rb) {
        _rb->isKinematic = false;
        _rb->useGravity = true;
        const Player* hero = Player::Instance.Get();
        if (hero) _rb->AddForce(300.0f * hero->transform().forward());
    }
    if (_collider) _collider->isTrigger = false;
    // Removes this component, not the object: what is left is a plain physics body that no longer
    // breaks or flies to a target.
    engine().Destroy(*this);
}

void MyObject::Ready() {
    onHooked.Raise(*this);
    Invoke("Active", 0.3f);
}

void MyObject::Hooked() {
    // Unlike Ready, this schedules no Active, so a tie alone does not make the object dangerous to
    // civilians.
    if (_rb) _rb->isKinematic = false;
    onHooked.Raise(*this);
}

void MyObject::Down() {
    if (_rb) _rb->AddForce(5.0f * transform().up());
}

void MyObject::DestroyMe() {
    // For an explosive object broken here, ManualExplosion below calls DestroyMe again, which
    // returns at this test, and then makes the blast. When ManualExplosion came first, it is the
    // inner ManualExplosion that returns, on _oneTime.
    if (_oneTime3) return;
    _oneTime3 = true;
    onDestroyed.Raise(*this);
    HapticFeedback::PlayBreak();
    ShowDebris();
    const glm::vec3 velocity = _rb ? _rb->velocity : glm::vec3(0.0f);
    // Pieces collected earlier by getCrackesRigidbody take over the object's velocity; debris made
    // just now from the template is not among them.
    for (const auto& body : _cracksRigidbody) {
        if (body) body->velocity = velocity;
    }
    if (scale) {
        gameObject().SetParent(nullptr);
        if (_cracks) _cracks->transform().SetLocalScale(transform().lossyScale());
    }
    if (hookRope) engine().Destroy(hookRope->gameObject());
    if (explosive()) ManualExplosion(false);
    // A bomb it breaks against goes off with it.
    const int found = engine::Physics::OverlapSphereNonAlloc(
        transform().position(), kBombFuseRadius, _colliders, layerMasks::kFlyingBombs);
    for (int i = 0; i < found; ++i) {
        if (Bomb* bomb = _colliders[i] ? _colliders[i]->GetComponent<Bomb>() : nullptr)
            bomb->Explosion(false, nullptr);
    }
    engine().Destroy(gameObject());
}

void MyObject::ShowDebris() {
    if (_cracks) {
        // Unparented so that it is not destroyed along with the object.
        _cracks->SetParent(nullptr);
        _cracks->SetActive(true);
    } else if (engine::SceneManager* scenes = engine().GetSystem<engine::SceneManager>();
               scenes && destroyed) {
        _cracks = scenes->Instantiate(destroyed, transform().position(), transform().rotation());
    }
    if (_cracks && !_cracks->GetComponent<Debris>()) _cracks->AddComponent<Debris>();
}

void MyObject::ManualExplosion(bool isBarrelExp) {
    // It blows up once, however many ways reach it (the web, a safe, its own break).
    if (_good || _oneTime) return;
    _oneTime = true;
    if (GameFeel* feel = GameFeel::Instance.Get()) feel->Shake(0.1f, 0.4f);
    if (Player* hero = Player::Instance.Get()) hero->IdleAnimation();
    if (_cracks) {
        engine().Destroy(*_cracks, 0.9f);
        if (scale) _cracks->transform().SetLocalScale(transform().lossyScale());
    }
    DestroyMe();
    // An object without an effect can get this far too: it is broken and removed, with no blast.
    if (explosive()) {
        if (engine::SceneManager* scenes = engine().GetSystem<engine::SceneManager>()) {
            if (engine::GameObject* blast =
                    scenes->Instantiate(exp, transform().position(), transform().rotation()))
                engine().Destroy(*blast, 1.0f);
        }
        Explosion(isBarrelExp);
    }
    engine().Destroy(gameObject(), 1.0f);
}

void MyObject::Explosion(bool isBarrelExplosion) {
    const glm::vec3 centre = transform().position();
    if (_cracks) {
        for (engine::Rigidbody* piece : _cracks->GetComponentsInChildren<engine::Rigidbody>())
            piece->AddExplosionForce(50.0f, centre, _raduis);
    }
    if (GameManager::InBonusLevel() && safe) {
        if (safeCells) {
            safeCells->SetActive(true);
            safeCells->SetParent(nullptr);
        }
        engine().Destroy(*safe);
    }
    // At most 50 colliders are taken, the size of the buffer.
    const int found = engine::Physics::OverlapSphereNonAlloc(centre, _raduis, _colliders, mask);
    // An enemy whose several colliders lie in the blast counts once.
    std::array<const Enemy*, std::tuple_size_v<decltype(_colliders)>> blasted{};
    // Counts different enemies and is also the next free slot in blasted, which has as many slots
    // as _colliders, so it cannot run past the end.
    int enemies = 0;
    for (int i = 0; i < found; ++i) {
        Enemy* enemy = _colliders[i] ? _colliders[i]->GetComponent<Enemy>() : nullptr;
        if (!enemy) continue;
        // Called for each collider, while the count rises once per enemy: two enemies with four
        // colliders between them get four calls but count as 2, short of the 3 needed for the
        // challenge.
        enemy->Explosion(isBarrelExplosion);
        if (std::find(blasted.begin(), blasted.begin() + enemies, enemy) ==
            blasted.begin() + enemies)
            blasted[enemies++] = enemy;
    }
    if (enemies >= 3) DailyChallengesHandler::Report(DailyChallengeType::Defeat3EnemiesInOneWeb, 1);
    engine().Destroy(gameObject());
}

void MyObject::DestroyObject() {
    if (!_cracks) return;
    // The object may not have broken yet, in which case ShowDebris has not added the component.
    Debris* debris = _cracks->GetComponent<Debris>();
    if (!debris) debris = &_cracks->AddComponent<Debris>();
    debris->FallThrough();
}

void MyObject::getCrackesRigidbody() {
    // Starting from empty keeps repeated calls from listing a piece twice.
    _cracksRigidbody.clear();
    if (!_cracks) return;
    for (engine::Rigidbody* body : _cracks->GetComponentsInChildren<engine::Rigidbody>(true))
        _cracksRigidbody.emplace_back(body);
}

void MyObject::OnCollisionEnter(const engine::Collision& collision) {
    const engine::GameObject* other = collision.gameObject();
    if (!other || !other->CompareTag("Safe")) return;
    // Stored before the explosion, because DestroyMe destroys the object of hookRope.
    if (const Player* hero = Player::Instance.Get()) hookRope = hero->_hookRope;
    Ready();
    // Keeps OnUpdate from treating the object as swinging freely on its spring.
    hold = true;
    if (explosive()) {
        ManualExplosion(true);
        GameAnalyticsManager::SendDesignEvent("Fight State : Barrel explosion");
    }
}

}  // namespace game
