/*
 * Runs a charged shot from growth in the hand to its catch. `Shoot` picks a landing point and
 * stores it in `_target`; from then on each late update moves the ball, then scans around it with
 * `FindEnemies`. A caught enemy goes through `GetEnemy`, which looks for a wall or floor with
 * `Ray` and springs the ragdoll to the `Anchor` there. `_getEnemy` switches the flight from the
 * landing point to the caught body, and `_oneTime` ends the scanning for good.
 */
#include "webs/WebBall.h"

#include <algorithm>

#include <glm/geometric.hpp>

#include "daily/DailyChallengesHandler.h"
#include "enemies/Boss.h"
#include "enemies/Clone.h"
#include "enemies/Enemy.h"
#include "enemies/EnemyPart.h"
#include "enemies/Shield.h"
#include "hero/AutoAimRay.h"
#include "people/GirlPoint.h"
#include "people/PeopleFall.h"
#include "platform/core/Engine.h"
#include "platform/core/Scene.h"
#include "platform/math/Interpolation.h"
#include "platform/math/Smoothing.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Physics.h"
#include "platform/physics/Rigidbody.h"
#include "platform/physics/SpringJoint.h"
#include "platform/render/Camera.h"
#include "platform/render/ParticleSystem.h"
#include "platform/scene/SceneManager.h"
#include "props/ButtonHandler.h"
#include "services/GameAnalyticsManager.h"
#include "services/PhysicsLayers.h"
#include "ui/ScaleAnimation.h"
#include "weapons/Bomb.h"
#include "weapons/BowArrow.h"

namespace game {

namespace {

// Reach of the assisted aim only; the exact ray that follows it has no limit.
constexpr float kAimDistance = 500.0f;
constexpr float kPinDistance = 35.0f;
constexpr float kLandingDistance = 0.1f;
constexpr float kMissDestroySeconds = 5.0f;
// The ragdoll body a ground pin holds: on a full humanoid ragdoll an arm, so the body lies
// stretched out from the web. Smaller ragdolls are held by their last body.
constexpr size_t kGroundPinBody = 8;

// A zero quaternion is no rotation, so it can mark "no facing". It must not reach the `Slerp` in
// `Flying`.
bool Unset(const glm::quat& rotation) {
    return rotation.x == 0.0f && rotation.y == 0.0f && rotation.z == 0.0f && rotation.w == 0.0f;
}

// The body a ball follows and the landing point rides on: the ragdoll's root, or the enemy
// itself when it has no ragdoll.
engine::GameObject& RagdollRoot(const Enemy& enemy) {
    if (!enemy.ragDoll.empty() && enemy.ragDoll.front()) return enemy.ragDoll.front()->gameObject();
    return enemy.gameObject();
}

void SetRagdollGravity(const Enemy& enemy, bool on) {
    for (const auto& body : enemy.ragDoll) {
        if (body) body->useGravity = on;
    }
}

}  // namespace

void WebBall::OnStart() {
    // The full size has to be saved before the scale is zeroed, because charging grows the ball
    // back towards it.
    _orirginalScale = transform().localScale();
    transform().SetLocalScale(glm::vec3(0.0f));
    if (const engine::Camera* camera = engine::Camera::Main(engine())) _cam = &camera->gameObject();
    if (effect) effect->startColor = startColor;
}

void WebBall::OnLateUpdate() {
    const float deltaTime = engine().time().deltaTime();
    // Once an enemy is caught the ball steers by itself towards `CenterPoint`, so it must not be
    // carried along by a parent as well.
    if (gameObject().parent() && _getEnemy) gameObject().SetParent(nullptr);
    // Full charge counts from 90% of the saved size, as the easing in `Charging` slows down the
    // closer it gets.
    if (transform().localScale().x >= 0.9f * _orirginalScale.x && effect) {
        effect->startColor = fullChargeColor;
        effect->simulationSpeed = 2.0f;
    }
    if (_shoot) {
        Flying(deltaTime);
    } else {
        Charging(deltaTime);
    }
}

void WebBall::Charging(float deltaTime) {
    engine::Transform& own = transform();
    // Closes a share of the remaining gap: at `scaleSpeed` 0.1 and a frame of 0.02 s, 0.2% of it.
    own.SetLocalScale(engine::Lerp(own.localScale(), _orirginalScale, scaleSpeed * deltaTime));
    own.Rotate(glm::vec3(rotationSpeed * deltaTime));
    if (parent) own.SetPosition(parent->transform().position());
}

void WebBall::Flying(float deltaTime) {
    glm::vec3 destination;
    // A caught enemy outranks the landing point. With neither left, the ball has nowhere to go and
    // removes itself.
    if (_getEnemy) {
        destination = CenterPoint();
    } else if (!_target) {
        engine().Destroy(gameObject());
        return;
    } else {
        destination = _target->transform().position();
    }
    engine::Transform& own = transform();
    own.SetPosition(engine::MoveTowards(own.position(), destination, speed * deltaTime));
    // The landing scan must run before `_oneTime` is set, since `FindEnemies` returns at once
    // afterwards. The ball still follows `_target` in later frames, so it stays on a surface that
    // moves.
    if (_target &&
        glm::distance(own.position(), _target->transform().position()) <= kLandingDistance) {
        FindEnemies(true);
        _oneTime = true;
    }
    // Shrinks by 0.5 a second, so a scale of 1 is gone in about two seconds.
    if (ball && ball->transform().localScale().x >= 0.0f)
        ball->transform().SetLocalScale(ball->transform().localScale() -
                                        glm::vec3(0.5f * deltaTime));
    // Eases by a share of the remaining turn, 12% in a frame of 0.02 s.
    if (!Unset(_hitNormal))
        own.SetRotation(engine::Slerp(own.rotation(), _hitNormal, 6.0f * deltaTime));
    // Scans after the move, so the catch is tested where the ball stands in this frame.
    FindEnemies(false);
}

void WebBall::Shoot(engine::LayerMask shootMask, float castRaduis,
                    engine::LayerMask ignoreInBonus) {
    DailyChallengesHandler::Report(DailyChallengeType::ThrowSpiderWebs, 1);
    // Set before the camera check: without a camera there is no `_target`, and the next `Flying`
    // destroys the ball instead of leaving it charging.
    _shoot = true;
    const engine::Camera* camera = engine::Camera::Main(engine());
    if (!camera) return;
    const engine::Ray ray = camera->ScreenPointToRay(engine().pointer().position());
    if (auto* scenes = engine().GetSystem<engine::SceneManager>(); scenes && web)
        scenes->Instantiate(web, transform().position(), transform().rotation(), &gameObject());
    if (!_cam) _cam = &camera->gameObject();

    // Looks back along the camera's view, so the web faces the player.
    const glm::quat facingCamera = engine::LookRotation(-CameraForward());
    if (const std::optional<AimResult> aimed = AutoAimRay::AimRayCast(
            ray.origin, ray.direction, castRaduis, kAimDistance, ignoreInBonus);
        aimed && aimed->collider) {
        engine::GameObject& surface = *aimed->object();
        // An assisted hit turns the ball only on a live enemy part; elsewhere the zero quaternion
        // keeps its orientation. The exact ray below uses the surface's normal instead.
        Land(surface, aimed->point,
             surface.layer() == layers::kLiveEnemyPart ? facingCamera : glm::quat(0, 0, 0, 0));
    } else if (engine::RaycastHit hit;
               engine::Physics::Raycast(ray.origin, ray.direction, hit, engine::Physics::kInfinity,
                                        shootMask) &&
               hit.collider) {
        engine::GameObject& surface = hit.collider->gameObject();
        Land(surface, hit.point,
             surface.layer() == layers::kLiveEnemyPart ? facingCamera
                                                       : engine::LookRotation(hit.normal));
    }
    transform().SetRotation(facingCamera);
}

void WebBall::Land(engine::GameObject& surface, const glm::vec3& point, const glm::quat& facing) {
    engine::GameObject& landing = surface.scene().CreateObject("Web Ball Target", &surface);
    landing.transform().SetPosition(point);
    _target = &landing;
    _hitNormal = facing;
    if (surface.layer() == layers::kMissOnly) engine().Destroy(gameObject(), kMissDestroySeconds);
    // The charge sets the reach: a ball fired at scale 0.5 with a `range` of 1 catches within 0.5.
    // It multiplies in place, so it must run only once per shot.
    range *= transform().localScale().x;
}

glm::vec3 WebBall::CenterPoint() {
    // The last known place is kept, so the ball still has a destination when the body is gone.
    if (!enemies.empty() && enemies.front()) centerPoint = enemies.front()->transform().position();
    return centerPoint;
}

void WebBall::FindEnemies(bool lastTime) {
    // Tested only on entry: one scan may catch several enemies, but no new scan starts once two
    // are held.
    if (_oneTime || enemies.size() > 1) return;
    const glm::vec3 position = transform().position();
    const int count = engine::Physics::OverlapSphereNonAlloc(position, range, found_);
    for (int i = 0; i < count; ++i) {
        engine::Collider* collider = found_[i].Get();
        if (!collider) continue;
        engine::GameObject& object = collider->gameObject();
        if (object.CompareTag("Button")) {
            if (ButtonHandler* button = object.GetComponent<ButtonHandler>())
                button->ButtonActivated();
        }
        if (EnemyPart* part = object.GetComponent<EnemyPart>()) {
            Enemy* enemy = part->parent.Get();
            // Ends the whole scan, not just this collider; the same goes for the returns below. A
            // later frame scans again unless `_oneTime` is set.
            if (enemy && enemy->jump) return;
            // An enemy can have several parts in range; this keeps it from being caught once per
            // part.
            const bool caught =
                enemy && std::find(firstEnemy.begin(), firstEnemy.end(), enemy) != firstEnemy.end();
            if (enemy && !caught) {
                // An active shield, and after it any clones left, take the hit in the enemy's
                // place.
                if (enemy->shield && enemy->shield->activeInHierarchy()) {
                    if (Shield* shield = enemy->shield->GetComponent<Shield>())
                        shield->GetHit(&gameObject(), position);
                    return;
                }
                if (enemy->clones > 0) {
                    enemy->CloneGetHit(&gameObject());
                    return;
                }
                if (enemy->killed) return;
                GetEnemy(*part);
                firstEnemy.emplace_back(enemy);
                engine::GameObject& root = RagdollRoot(*enemy);
                // The landing point moves under the caught body and rides along with it.
                if (_target) _target->SetParent(&root);
                enemies.emplace_back(&root);
            } else if (Boss* boss = part->boss.Get(); !enemy && boss) {
                // Several parts of the boss may lie in one scan; only the first may count as a
                // hit.
                if (_oneTime) return;
                const bool ragdoll = !boss->ragDoll.empty() && boss->ragDoll.front();
                enemies.emplace_back(ragdoll ? &boss->ragDoll.front()->gameObject()
                                             : &boss->gameObject());
                boss->GetHit(true);
                if (engine::GameObject* grown = gameObject().child(1)) grown->SetActive(false);
                _oneTime = true;
            }
        }
        if (object.layer() == layers::kShootableDecoy) {
            gameObject().SetActive(false);
            if (Clone* decoy = object.GetComponent<Clone>()) decoy->Smoke();
            object.SetActive(false);
            return;
        }
        // A shield touched by itself is hit only on landing, not while the ball flies past.
        if (lastTime && object.CompareTag("Shield")) {
            if (Shield* shield = object.GetComponent<Shield>())
                shield->GetHit(&gameObject(), position);
        }
        if (GirlPoint* point = object.GetComponent<GirlPoint>()) {
            if (PeopleFall* civilian = point->girlFall.Get(); civilian && civilian->hold) {
                CatchCivilian(*point, *civilian);
                return;
            }
        }
        // Projectiles it sweeps through go off in its web.
        if (Bomb* bomb = object.GetComponent<Bomb>()) bomb->Explosion(false, &gameObject());
        if (BowArrow* arrow = object.GetComponent<BowArrow>())
            arrow->Explosion(false, &gameObject());
        // On landing without an enemy, the ball is attached to the landing point and moves with
        // the surface.
        if (lastTime && !_getEnemy && _target) {
            gameObject().SetParent(_target.Get());
            KeepVisualSize();
        }
    }
}

void WebBall::CatchCivilian(GirlPoint& point, PeopleFall& civilian) {
    if (!civilian.falling) civilian.mask = engine::LayerMask::Of(layers::kDefault);
    // Caught by the ball, it is fixed without a wall web: the ball is its web.
    point.Get(false);
    // `Flying` heads for `_target`, so moving it onto the civilian's body brings the ball there
    // too.
    if (_target) {
        const engine::Rigidbody* root =
            civilian.ragdoll.empty() ? nullptr : civilian.ragdoll.front().Get();
        engine::GameObject& held = root ? root->gameObject() : civilian.gameObject();
        _target->SetParent(&held);
        _target->transform().SetPositionAndRotation(held.transform().position(),
                                                    engine::LookRotation(-CameraForward()));
    }
    _oneTime = true;
    GameAnalyticsManager::SendDesignEvent("Fight State : Save People");
}

// Tries the wall behind the enemy as the camera sees it, then the ground below. With neither
// within `kPinDistance` the enemy is not killed here, yet `_getEnemy` still makes the ball follow
// it.
void WebBall::GetEnemy(EnemyPart& enemyPart) {
    Enemy* enemy = enemyPart.parent.Get();
    if (!enemy) return;
    _getEnemy = true;
    engine::GameObject& hips = RagdollRoot(*enemy);
    if (Ray(hips, CameraForward())) {
        if (enemy->killed) return;
        // `Anchor` reads the `_hit` that `Ray` has just filled, so it may be called only after a
        // successful `Ray`.
        engine::Rigidbody& anchor = Anchor(engine::LookRotation(-CameraForward()));
        enemy->KillMe();
        // Pinned to a wall, the body hangs from its spring without weight; the ground pin below
        // turns gravity on so that it lies down.
        SetRagdollGravity(*enemy, false);
        AddPhysics(hips, anchor);
        return;
    }
    if (!Ray(hips, glm::vec3(0.0f, -1.0f, 0.0f)) || enemy->killed) return;
    enemy->KillMe();
    SetRagdollGravity(*enemy, true);
    // With 11 bodies this picks index 8, with 5 the last one, index 4. The empty case must be
    // split off first, because `size() - 1` would wrap around.
    const engine::Rigidbody* pinned =
        enemy->ragDoll.empty()
            ? nullptr
            : enemy->ragDoll[std::min(kGroundPinBody, enemy->ragDoll.size() - 1)].Get();
    engine::Rigidbody& anchor = Anchor(engine::LookRotation(glm::vec3(0.0f, 1.0f, 0.0f)));
    AddPhysics(pinned ? pinned->gameObject() : hips, anchor);
}

bool WebBall::Ray(const engine::GameObject& hips, const glm::vec3& direction) {
    return engine::Physics::Raycast(hips.transform().position(), direction, _hit, kPinDistance,
                                    mask);
}

void WebBall::AddPhysics(engine::GameObject& from, engine::Rigidbody& to) {
    // The joint acts on a rigid body, so one is added where the object has none.
    if (!from.GetComponent<engine::Rigidbody>()) from.AddComponent<engine::Rigidbody>();
    engine::SpringJoint& joint = from.AddComponent<engine::SpringJoint>();
    // Kinematic, so the spring pulls the body to the anchor and the anchor stays put.
    to.isKinematic = true;
    joint.PinTo(&to, {.minDistance = 0.005f,
                      .maxDistance = 0.01f,
                      .spring = 30.0f,
                      .damper = 7.0f,
                      .massScale = 10.0f});
}

engine::Rigidbody& WebBall::Anchor(const glm::quat& facing) {
    // One anchor serves every catch: moving it for a second enemy also moves the point the first
    // is sprung to.
    if (!_connectedBody) {
        engine::GameObject& anchor = gameObject().scene().CreateObject("Web Ball Anchor");
        _connectedBody = &anchor.AddComponent<engine::Rigidbody>();
    }
    _connectedBody->transform().SetPositionAndRotation(_hit.point, facing);
    // Also turns the ball, which eases towards this facing in `Flying`.
    _hitNormal = facing;
    return *_connectedBody;
}

glm::vec3 WebBall::CameraForward() const {
    // Without a camera the ball's own forward axis decides where a wall is looked for.
    return _cam ? _cam->transform().forward() : transform().forward();
}

void WebBall::KeepVisualSize() {
    // The second child may be missing, or have no animation; then nothing is removed.
    engine::GameObject* grown = gameObject().child(1);
    if (ScaleAnimation* animation = grown ? grown->GetComponent<ScaleAnimation>() : nullptr)
        engine().Destroy(*animation);
}

}  // namespace game
