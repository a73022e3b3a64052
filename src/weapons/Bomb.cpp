/*
 * Runs a projectile from the thrower's hand to its end. Spawn builds it through Adopt, Show names
 * the thrower and the hand point, and Shoot launches it; after that OnLateUpdate calls Fly each
 * frame until Explosion ends it. Two flags steer this: b_inHand is false while the bomb follows
 * the hand and true once it is launched, and _oneExplosion lets it go off a single time. Shoot
 * also creates two guide objects that Fly reads for directions, and DestroyGuides removes them on
 * explosion or destruction.
 */
#include "weapons/Bomb.h"

#include <glm/geometric.hpp>
#include <glm/gtc/constants.hpp>

#include "enemies/Boss.h"
#include "enemies/Effects.h"
#include "enemies/Enemy.h"
#include "hero/GameFeel.h"
#include "hero/Player.h"
#include "platform/core/Engine.h"
#include "platform/log/Log.h"
#include "platform/math/Smoothing.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Rigidbody.h"
#include "platform/scene/SceneManager.h"
#include "platform/tween/Tween.h"
#include "services/PhysicsLayers.h"

namespace game {

namespace {

// OnStart writes this over bulletSpeed, so a speed set on the template does not last.
constexpr float kLaunchSpeed = 1.5f;
constexpr float kThrowerCheckSeconds = 0.5f;
constexpr float kSplitSeconds = 1.0f;
constexpr float kDropForce = 50.0f;
constexpr float kSmokeSeconds = 1.0f;

// Where a homing projectile aims: half a unit in front of the hero.
glm::vec3 HeroAim(const Player& player) {
    return player.transform().position() + 0.5f * player.transform().forward();
}

// An angle in degrees taken in (-180, 180].
float SignedDegrees(float degrees) {
    // For example, 350 becomes -10, while 180 stays and -180 becomes 180. Fly needs the sign to
    // pick the side of the weave.
    while (degrees > 180.0f)
        degrees -= 360.0f;
    while (degrees <= -180.0f)
        degrees += 360.0f;
    return degrees;
}

}  // namespace

Bomb* Bomb::Spawn(engine::Component& owner, const engine::TemplateRef& source,
                  const glm::vec3& position, const glm::quat& rotation) {
    auto* scenes = owner.engine().GetSystem<engine::SceneManager>();
    // An empty template or an absent scene manager gives nullptr with no log entry; only Adopt
    // reports an error.
    if (!source || !scenes) return nullptr;
    return Adopt(owner, source, scenes->Instantiate(source, position, rotation));
}

Bomb* Bomb::Spawn(engine::Component& owner, const engine::TemplateRef& source) {
    auto* scenes = owner.engine().GetSystem<engine::SceneManager>();
    if (!source || !scenes) return nullptr;
    return Adopt(owner, source, scenes->Instantiate(source));
}

Bomb* Bomb::Adopt(engine::Component& owner, const engine::TemplateRef& source,
                  engine::GameObject* object) {
    Bomb* bomb = object ? object->GetComponent<Bomb>() : nullptr;
    if (!bomb) {
        engine::Log::Error("Bomb: template '{}' carries no Bomb", source.name());
        // An object without a Bomb is removed again, so a wrong template leaves no stray object in
        // the scene.
        if (object) owner.engine().Destroy(*object);
        return nullptr;
    }
    bomb->source_ = source;
    return bomb;
}

// With neither enemy nor boss, thrown_ stays false and the bomb is not treated as having lost its
// thrower.
void Bomb::Show(engine::GameObject* pointToFollow, Enemy* enemy, Boss* boss) {
    r_myEnemy = enemy;
    r_myBoss = enemy ? nullptr : boss;
    thrown_ = enemy || boss;
    t_parent = pointToFollow;
}

void Bomb::OnStart() {
    bulletSpeed = kLaunchSpeed;
    if (auto* collider = GetComponent<engine::Collider>()) collider->isTrigger = true;
    if (copy) {
        // The bomb may be destroyed within the second, so the callback holds a handle and tests it
        // instead of using a raw pointer.
        engine::DelayedCall(*this, kSplitSeconds, [self = engine::Handle<Bomb>(this)] {
            if (self) self->Split();
        });
    }
}

// Does nothing on a second call or when there is no hero.
void Bomb::Shoot() {
    const Player* player = Player::Instance.Get();
    if (b_inHand || !player) return;
    b_inHand = true;
    const glm::vec3 position = transform().position();
    engine::Scene& scene = gameObject().scene();
    t_direction = &scene.CreateObject("Direction");
    t_direction->transform().SetPosition(position);
    engine::GameObject* hand = player->hands ? player->hands.Get() : &player->gameObject();
    // Parented to the hand so that its local yaw, once it looks at the thrower, is the angle
    // relative to the hand. The other guide has no parent and stays at the launch point.
    t_playerDirection = &hand->scene().CreateObject("Player Direction", hand);
    t_playerDirection->transform().SetLocalPosition(glm::vec3(0.0f));
    v_targetPosition = position;
    v_originalDistance = glm::distance(position, HeroAim(*player));
    if (height == 0.0f) {
        transform().LookAt(player->transform().position());
        if (auto* body = GetComponent<engine::Rigidbody>()) body->useGravity = false;
    }
}

void Bomb::OnLateUpdate() {
    const float deltaTime = engine().time().deltaTime();
    if (!b_inHand) {
        if (t_parent) {
            transform().SetPositionAndRotation(t_parent->transform().position(),
                                               t_parent->transform().rotation());
        }
    } else {
        Fly(deltaTime);
        if (_oneExplosion) return;
    }
    // The check runs both in the hand and in flight, so a thrower's death can take up to half a
    // second to set the bomb off.
    v_checkingTime += deltaTime;
    if (v_checkingTime < kThrowerCheckSeconds) return;
    v_checkingTime = 0.0f;
    if (ThrowerOutOfTheFight()) Explosion(false, nullptr);
}

void Bomb::Fly(float deltaTime) {
    const Player* player = Player::Instance.Get();
    if (!player) return;
    const glm::vec3 hero = player->transform().position();
    if (t_playerDirection) {
        engine::GameObject* thrower = r_myEnemy  ? &r_myEnemy->gameObject()
                                      : r_myBoss ? &r_myBoss->gameObject()
                                                 : nullptr;
        if (thrower) t_playerDirection->transform().LookAt(thrower->transform().position());
    }
    if (t_direction) t_direction->transform().LookAt(hero);
    Spin(deltaTime);

    bulletSpeed += deltaTime;
    const float step = bulletSpeed * deltaTime;
    // This point follows the plain path without the weave. The offset is added to it afresh each
    // frame, so it does not build up.
    v_targetPosition = engine::MoveTowards(v_targetPosition, hero, step);
    // A bomb from a boss, or one whose enemy has gone, skips the weave and heads straight on from
    // where it is.
    if (r_myEnemy && height != 0.0f && t_direction && t_playerDirection &&
        v_originalDistance > 0.0f) {
        // The weave starts and ends on the hero's line and peaks half-way; its side and size
        // follow the angle between the hero's hand and the thrower, one `height` per 30 degrees.
        const float travelled = glm::distance(v_targetPosition, HeroAim(*player));
        const float angle = SignedDegrees(t_playerDirection->transform().localEulerAngles().y);
        // Despite its name, travelled is the distance still to go. With 5 of 10 units left, height
        // 1 and an angle of 60, the offset is sin(pi/2) * 1 * 2 = 2 units; at -30 it is 1 unit to
        // the other side.
        const float sideways =
            std::sin(travelled / v_originalDistance * glm::pi<float>()) * height * (angle / 30.0f);
        transform().SetPosition(v_targetPosition + t_direction->transform().right() * sideways);
    } else {
        transform().SetPosition(engine::MoveTowards(transform().position(), hero, step));
    }
    if (glm::distance(transform().position(), hero) < kHitDistance) Explosion(true, nullptr);
}

void Bomb::Spin(float deltaTime) {
    const float degrees = rotateSpeed * deltaTime;
    if (randomRotate) {
        transform().Rotate(glm::vec3(degrees));
        return;
    }
    glm::vec3 axis(0.0f);
    // The enum values double as vector indices, so they must stay 0, 1 and 2.
    axis[static_cast<int>(rotationAngel)] = degrees;
    transform().Rotate(axis);
}

bool Bomb::ThrowerKilled() const {
    if (r_myEnemy) return r_myEnemy->killed;
    if (r_myBoss) return r_myBoss->killed;
    return thrown_;  // its thrower is gone
}

// Kept apart from ThrowerKilled because Explosion asks only about death: a bomb that reaches the
// hero still kills when its boss is merely stuck in a wall.
bool Bomb::ThrowerOutOfTheFight() const {
    return ThrowerKilled() || (r_myBoss && r_myBoss->stuckInWall);
}

void Bomb::Explosion(bool kill, engine::GameObject* web) {
    if (_oneExplosion) return;
    _oneExplosion = true;
    if (GameFeel* feel = GameFeel::Instance.Get()) feel->Shake(0.06f, 0.3f);
    Player* player = Player::Instance.Get();
    if (hit && player) player->RemoveShoot();
    if (web) engine().Destroy(*web);
    gameObject().SetLayer(layers::kSpentProjectile);
    // Asked again here because the thrower may have died since the last half-second check.
    if (kill && player && !ThrowerKilled()) player->KillMe();
    DestroyGuides();
    if (smoke) {
        SpawnEffect(*this, smoke, transform().position(), kSmokeSeconds);
        gameObject().SetActive(false);
        return;
    }
    // No effect: it drops away as a plain body.
    if (auto* collider = GetComponent<engine::Collider>()) collider->isTrigger = false;
    // Stops OnLateUpdate, which would otherwise go on steering the body while physics drops it.
    SetEnabled(false);
    if (auto* body = GetComponent<engine::Rigidbody>()) {
        body->isKinematic = false;
        body->useGravity = true;
        body->AddForce(glm::vec3(0.0f, kDropForce, 0.0f));
    }
}

void Bomb::Split() {
    if (_oneExplosion || !gameObject().activeInHierarchy()) return;
    if (!source_) {
        engine::Log::Error("Bomb: '{}' cannot split, it was not built from a template",
                           gameObject().name());
        return;
    }
    const glm::vec3 side = transform().right();
    for (const float offset : {1.0f, -1.0f}) {
        Bomb* twin =
            Spawn(*this, source_, transform().position() + offset * side, transform().rotation());
        if (!twin) return;
        // Keeps the twins from splitting in turn, which would multiply bombs without end.
        twin->copy = false;
        // Only the boss is passed on, so the twins fly straight.
        twin->Show(t_parent.Get(), nullptr, r_myBoss.Get());
        twin->Shoot();
    }
}

void Bomb::DestroyGuides() {
    for (engine::Handle<engine::GameObject>* guide : {&t_direction, &t_playerDirection}) {
        // Clearing the handles lets OnDestroy call this again after Explosion.
        if (*guide) engine().Destroy(**guide);
        *guide = nullptr;
    }
}

void Bomb::OnDestroy() {
    DestroyGuides();
}

}  // namespace game
