/*
 * Carries an enemy from set-up, through its approach, to its blow at the hero. OnCreate queues
 * SetUpLayer2, which gathers armour and arms and resets webs and animator flags. StartRunning
 * opens the gate that OnUpdate checks before calling Run, and Run picks a destination, steps
 * towards it and calls Attack when in range. Hits are delayed calls, so KillPlayer and Kill check
 * `killed` again when they fire. `jump`, `stuck` and `killed` are the shared flags that hold back
 * or end these steps.
 */
#include "enemies/Enemy.h"

#include <algorithm>
#include <glm/geometric.hpp>
#include <limits>

#include "enemies/Armor.h"
#include "enemies/Effects.h"
#include "enemies/EnemiesEventsAnimation.h"
#include "enemies/IronArm.h"
#include "enemies/MiniIronArm.h"
#include "feedback/SoundManager.h"
#include "flow/GameManager.h"
#include "flow/ScriptsSequenceOrder.h"
#include "hero/Player.h"
#include "people/People.h"
#include "platform/animation/Animator.h"
#include "platform/core/Engine.h"
#include "platform/math/Interpolation.h"
#include "platform/math/Smoothing.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Rigidbody.h"
#include "platform/render/Renderer.h"
#include "services/PhysicsLayers.h"
#include "ui/UI.h"
#include "weapons/Bomb.h"
#include "weapons/Cannon.h"
#include "webs/HookRope.h"

namespace game {

namespace {

// Below this height an enemy has fallen off the level.
constexpr float kKillHeight = -1.0f;

constexpr float kCrawlSpeed = 5.8f;

// With no GameManager the level counts as not running, so enemies neither run nor count down their
// webs.
bool LevelRunning() {
    const GameManager* manager = GameManager::Instance.Get();
    return manager && manager->start;
}

// Roll in degrees about the z axis for the surface clung to: a ceiling turns the crawler over by
// 180, the two walls tilt it 90 in opposite senses.
float RollFor(Enemy::gravity direction) {
    switch (direction) {
        case Enemy::gravity::right:
            return -90.0f;
        case Enemy::gravity::left:
            return 90.0f;
        case Enemy::gravity::up:
            return 180.0f;
        case Enemy::gravity::down:
            return 0.0f;
    }
    return 0.0f;
}

}  // namespace

void Enemy::EndHeroShot() {
    if (Player* player = Player::Instance.Get()) player->RemoveShoot();
}

// ---- creation and set-up ---------------------------------------------------------------------

Enemy* Enemy::NearestWithoutHostage(const engine::Engine& engine, const glm::vec3& point) {
    Enemy* nearest = nullptr;
    float nearestSquared = std::numeric_limits<float>::infinity();
    for (Enemy* enemy : engine.FindObjectsOfType<Enemy>()) {
        if (enemy->hostage) continue;
        const glm::vec3 offset = enemy->transform().position() - point;
        // Squared distances sort the same way as real ones, so no square root is needed.
        const float squared = glm::dot(offset, offset);
        if (squared < nearestSquared) {
            nearestSquared = squared;
            nearest = enemy;
        }
    }
    return nearest;
}

void Enemy::OnCreate() {
    if (!rb) rb = GetComponent<engine::Rigidbody>();
    if (wallCrawler && rb) rb->useGravity = false;
    ScriptsSequenceOrder* sequencer = ScriptsSequenceOrder::Instance.Get();
    if (clone) {
        // A decoy is a copy of a live enemy: it keeps the set-up it was copied with.
    } else if (sequencer && (!sequencer->isStarted || !sequencer->Invokes.empty())) {
        // The queued step can outlive the enemy, so it captures a handle and does nothing if that
        // has gone empty.
        sequencer->AddInvoke(
            [self = engine::Handle<Enemy>(this)] {
                if (self) self->SetUpLayer2();
            },
            gameObject(), 2);
    } else {
        // An enemy built after the scene's start-up has run (a replacement) sets itself up at once.
        Invoke("SetUpLayer2", 0.0f);
    }
    if (gameObject().childCount() > 0) _child = gameObject().child(0);
    // A reinforcement waits unseen on the hidden layer until JumpIn shows it.
    if (jump) {
        SetRenderersEnabled(false);
        SetRagdollLayer(layers::kHiddenEnemy);
        if (shootBoxes) run = false;
    }
}

void Enemy::SetUpLayer2() {
    // Run this once per enemy: masses are scaled in place, so a second pass would leave 0.16 of
    // the authored mass instead of 0.4.
    for (const auto& body : ragDoll) {
        if (body) body->mass *= 0.4f;
    }
    enemeyAmrors.emplace();
    for (Armor* piece : gameObject().GetComponentsInChildren<Armor>(true))
        enemeyAmrors->emplace_back(piece);
    enemyArm.clear();
    for (IronArm* arm : gameObject().GetComponentsInChildren<IronArm>(true))
        enemyArm.emplace_back(arm);
    // Replaces whatever delay was authored, so an enemy set up here lands its hit 1 s after Attack
    // queues it.
    timeToHit = 1.0f;
    ShowWeb(headWeb, false);
    ShowWeb(hipsWeb, false);
    ShowWeb(legWeb, false);
    SetAnimatorBool("Idle", !jump);
    SetAnimatorBool("Jump", jump);
    myPlayer = Player::Instance;
    _myCollide = GetComponent<engine::Collider>();
    if (rb) rb->isKinematic = false;
    if (wallCrawler && gravityDirection != gravity::down)
        transform().SetEulerAngles({0.0f, 180.0f, RollFor(gravityDirection)});
    _shootBullet = timeToShoot;
    if (const UI* ui = UI::Instance.Get(); ui && !ui->deathEffect.empty()) {
        // The last effect of the list is never handed out.
        const int count = static_cast<int>(ui->deathEffect.size());
        // With a single effect `count - 1` is 0; the max lifts the bound to 1, so index 0 can
        // still be drawn.
        deathEffect = ui->deathEffect[engine().random().Range(0, std::max(count - 1, 1))];
    }
    if (shieldGenerator) {
        enemies.clear();
        // The enemy is itself a child of the group, so it is in its own list.
        if (const engine::GameObject* group = gameObject().parent()) {
            for (const auto& child : group->children()) {
                if (Enemy* mate = child->GetComponent<Enemy>()) enemies.emplace_back(mate);
            }
        }
    }
}

void Enemy::StartRunning() {
    startRunning = true;
    for (MiniIronArm* arm : gameObject().GetComponentsInChildren<MiniIronArm>())
        arm->StartShooting();
    if (shield) shield->SetActive(true);
    if (rb) rb->useGravity = true;
    // OnCreate left `run` off for these jump-in enemies; StartBoxes turns it on 2 s after the
    // group starts.
    if (shootBoxes) Invoke("StartBoxes", 2.0f);
    for (const auto& relay : ironArmAnimation) {
        if (relay) relay->ArmStartShoot();
    }
}

void Enemy::StartBoxes() {
    run = true;
}

// ---- frame steps ------------------------------------------------------------------------------

void Enemy::OnUpdate() {
    // The animated model is pinned upright at height 0 under its root each frame while the enemy
    // lives. After death this must stop, or it would fight the ragdoll.
    if (!killed && anim) {
        engine::Transform& model = anim->transform();
        model.SetLocalRotation(glm::quat(1.0f, 0.0f, 0.0f, 0.0f));
        glm::vec3 position = model.localPosition();
        position.y = 0.0f;
        model.SetLocalPosition(position);
    }
    // JumpIn does not clear `jump` itself; Move does so 2 s later. Until then the rest of the
    // frame step is skipped, the fall check included.
    if (jump) {
        JumpIn();
        if (jump) return;
    }
    if (_child) _child->transform().SetLocalRotation(glm::quat(1.0f, 0.0f, 0.0f, 0.0f));
    if (transform().position().y < kKillHeight) KillMe();
    // Must stay above the `killed` return, since its letting-go and welding work on dead bodies.
    TrackHookedBody();
    if (shieldGenerator && startRunning) GenerateShield();
    if (killed || !LevelRunning()) return;
    if (run && startRunning) {
        // A `waited` enemy starts with one delayed Run, queued once thanks to `oneTime`. That Run
        // clears `waited`, and from then on Run is called every frame.
        if (!waited) {
            Run();
        } else if (!oneTime) {
            oneTime = true;
            Invoke("Run", 1.0f);
        }
    }
    if (stuck) {
        // The hold runs down only while the enemy lives and the level runs, because of the return
        // above.
        if (_beFree > 0.0f) {
            _beFree -= engine().time().deltaTime();
        } else {
            Free();
        }
    }
    // A decoy shows itself on its first frame: it was copied hidden.
    if (clones > 0 && clone && mesh && !mesh->enabled()) SetRenderersEnabled(true);
}

void Enemy::OnLateUpdate() {
    if (lastEnemy && _die) engine().time().SetTimeScale(1.0f);
}

void Enemy::OnFixedUpdate() {
    // The velocity presses the crawler against its surface, for example -5.8 along x for `left`.
    // Progress along the surface comes from Run, which sets the position.
    if (!wallCrawler || _die || !rb) return;
    switch (gravityDirection) {
        case gravity::up:
            rb->velocity = {0.0f, kCrawlSpeed, 0.0f};
            break;
        case gravity::left:
            rb->velocity = {-kCrawlSpeed, 0.0f, 0.0f};
            break;
        case gravity::right:
            rb->velocity = {kCrawlSpeed, 0.0f, 0.0f};
            break;
        case gravity::down:
            break;  // let go of its wall: gravity has it
    }
}

void Enemy::OnDestroy() {
    // The helper from Rotate is a separate scene object, not a child, so it would outlive the
    // enemy if not destroyed here.
    if (_followRotation) engine().Destroy(*_followRotation);
}

void Enemy::JumpIn() {
    const engine::GameObject* group = gameObject().parent();
    if (!group) return;
    // Counts the group's members that are not waiting to jump in. With one fighter and two
    // reinforcements the count is 1 and both wait. When the fighter dies he leaves the group, the
    // count is 0 and both come in, since neither counts until its Move has run.
    int standing = 0;
    for (const auto& child : group->children()) {
        const Enemy* mate = child->GetComponent<Enemy>();
        if (mate && !mate->jump) ++standing;
    }
    // The animator's zero speed doubles as the "not yet entered" mark: setting it to 1 below keeps
    // later frames from queueing Move again.
    if (standing != 0 || !anim || anim->speed != 0.0f) return;
    Invoke("Move", 2.0f);
    anim->speed = 1.0f;
    SetRenderersEnabled(true);
    SetRagdollLayer(layers::kLiveEnemyPart);
    anim->SetEnabled(true);
}

void Enemy::Move() {
    jump = false;
}

// ---- running and attacking --------------------------------------------------------------------

void Enemy::Run() {
    waited = false;
    if (stick) {
        stick->SetParent(nullptr);
        stick = nullptr;
    }
    // An operator stays at its cannon from its first run on (the cannon starts once).
    if (cannon) cannon->GameStarted();
    const Player* player = Player::Instance.Get();
    if (!player) return;
    const glm::vec3 hero = player->transform().position();
    const glm::vec3 position = transform().position();
    if (!IsSideMovement) Rotate(hero);
    // Taking the enemy's own height makes the distance to the hero a horizontal one.
    glm::vec3 destination{hero.x, position.y, hero.z};
    if (target) {
        destination = target->transform().position();
        // Done on the first frame with a target: the side of the walk is chosen from the x
        // direction, and the stop distance becomes 0.2 for good.
        if (!_sideAnimation) {
            _sideAnimation = true;
            stopDistance = 0.2f;
            SetAnimatorBool(destination.x > position.x ? "Side Walk R" : "Side Walk L", true);
        }
    }
    float distance = glm::distance(position, destination);
    // Start point and direction are stored once, so a side mover's path stays fixed and its
    // travelled distance has a constant origin.
    if (!sideMovementCache) {
        sideMovementCache = true;
        cache_startPos = position;
        if (IsSideMovement)
            cache_direction = transform().right() * (inversDirection ? -1.0f : 1.0f);
    }
    // A gunman halts at twice the range: with a `stopDistance` of 3 he attacks from under 6, a
    // striker from under 3.
    if (distance < (gun ? 2.0f * stopDistance : stopDistance)) {
        Attack();
        return;
    }
    SetAnimatorBool("Run", true);
    if (IsSideMovement) {
        distance = glm::distance(position, cache_startPos);
        // The goal lies 0.5 past the limit so that the travelled distance can exceed it. With a
        // limit of 2 the enemy heads for 2.5 and attacks once beyond 2.
        destination = cache_startPos + cache_direction * (MaxMovementDistance + 0.5f);
        if (distance > MaxMovementDistance) Attack();
    } else if (IsAngleMovement) {
        if (wallCrawler) {
            destination = hero;
        } else {
            // An angle mover heads for a point beside the hero, while `distance` still measures
            // the gap to the hero himself.
            destination +=
                player->transform().right() * (rigthDirection ? SidePointRang : -SidePointRang);
        }
        if (distance < RangAttack) Attack();
    }
    // A target takes precedence over the side and angle goals chosen above.
    if (target) destination = target->transform().position();
    // `down` has a roll of 0, so Rotate also turns the crawler upright over the next frames.
    if (distance < 10.0f && wallCrawler) gravityDirection = gravity::down;
    // The enemy moves only in the "Walk" state, so it stays put during other animations. At speed
    // 10 and a 0.02 s frame the step is 0.2, or 0.1 while stuck.
    if (anim && anim->GetCurrentAnimatorStateInfo(0).IsName("Walk")) {
        const float step = (stuck ? 0.5f : 1.0f) * speed * engine().time().deltaTime();
        transform().SetPosition(engine::MoveTowards(position, destination, step));
    }
}

// Aims a helper object at the point, then turns the enemy part of the way towards the helper's
// rotation. At 0.02 s a frame that is 4% of the remaining turn, so the motion slows as it closes
// in.
void Enemy::Rotate(const glm::vec3& point) {
    if (!_followRotation) _followRotation = &gameObject().scene().CreateObject("Follow Rotation");
    engine::Transform& follow = _followRotation->transform();
    follow.SetPosition(transform().position());
    follow.LookAt(point);
    if (wallCrawler) {
        const float roll = RollFor(gravityDirection);
        follow.SetLocalRotation(follow.localRotation() *
                                engine::Transform::QuatFromEuler({0.0f, 0.0f, roll}));
    }
    const glm::vec3 euler = follow.localEulerAngles();
    // Pitch is dropped so that a hero standing higher or lower does not tip the enemy over.
    follow.SetLocalEulerAngles({0.0f, euler.y, euler.z});
    transform().SetRotation(engine::Slerp(transform().rotation(), follow.rotation(),
                                          2.0f * engine().time().deltaTime()));
}

// Called on every frame in range. `_stopShoot` lets the shooting flags be set once per shot, until
// Shooted clears it, while ShootBullet keeps its own interval.
void Enemy::Attack() {
    if (gun) {
        if (shoot) {
            if (bullet) ShootBullet();
            if (!_stopShoot) {
                _stopShoot = true;
                SetAnimatorBool("Shoot", true);
                SetAnimatorBool("Run", false);
            }
        } else {
            SetAnimatorBool("Idle", true);
            SetAnimatorBool("Run", false);
        }
    } else {
        SetAnimatorBool("Punsh", true);
    }
    // One more queued hit for every frame in range.
    if (!shoot) Invoke("KillPlayer", timeToHit);
}

void Enemy::KillPlayer() {
    // Checked when the delay ends, not when the hit was queued, so an enemy webbed or killed in
    // between does not strike.
    if (killed || stuck) return;
    // A gunman shouts as he aims, a striker is heard landing his blow; once per enemy.
    if (!hitSound) PlaySound(gun ? clip::EnemeiesShout : clip::EnemeiesHit);
    hitSound = true;
    if (gun) {
        SetAnimatorBool("Shoot", true);
        // With the 1 s `timeToHit` from SetUpLayer2, a gunman's shot lands 2 s after the frame
        // that queued it.
        Invoke("Kill", 1.0f);
        return;
    }
    HitPlayer();
}

void Enemy::Kill() {
    // Only death cancels a shot already aimed; `stuck` is not checked again here.
    if (!killed) HitPlayer();
}

void Enemy::HitPlayer() {
    Player* player = Player::Instance.Get();
    if (!player) return;
    onPlayerHit.Raise();
    player->KillMe();
}

void Enemy::ShootBullet() {
    // Counts down one frame per call, so the interval passes only while Attack keeps calling.
    // SetUpLayer2 loads the full time, so the first shot waits too.
    if (_shootBullet > 0.0f) {
        _shootBullet -= engine().time().deltaTime();
        return;
    }
    _shootBullet = timeToShoot;
    if (!bulletPoint) return;
    const glm::vec3 muzzle = bulletPoint->transform().position();
    if (Bomb* shot = Bomb::Spawn(*this, bullet, muzzle, glm::quat(1.0f, 0.0f, 0.0f, 0.0f))) {
        shot->Show(bulletPoint.Get(), this, nullptr);
        shot->Shoot();
    }
    SpawnEffect(*this, bulletSmoke, muzzle, 2.0f);
}

void Enemy::Shooted() {
    SetAnimatorBool("Shoot Arrow", false);
    // Lets Attack raise the shooting flags again on its next frame in range.
    _stopShoot = false;
}

// ---- helpers ------------------------------------------------------------------------------------

void Enemy::SetAnimatorBool(const char* name, bool value) {
    if (anim) anim->SetBool(name, value);
}

bool Enemy::WebShown(const engine::Handle<engine::GameObject>& web) const {
    return web && web->activeSelf();
}

void Enemy::ShowWeb(const engine::Handle<engine::GameObject>& web, bool shown) {
    if (web) web->SetActive(shown);
}

void Enemy::SetRenderersEnabled(bool enabled) {
    for (engine::Renderer* renderer : gameObject().GetComponentsInChildren<engine::Renderer>(true))
        renderer->SetEnabled(enabled);
}

void Enemy::SetRagdollLayer(int layer) {
    for (const auto& body : ragDoll) {
        if (body) body->gameObject().SetLayer(layer);
    }
}

void Enemy::setRopeHooker(HookRope& hook, bool lower) {
    // The earlier hook must be slackened before the handle is overwritten. With `lower`, even a
    // first hook ends up slack, since LoweringSpring runs last.
    if (HookRope* earlier = hookRope.Get()) {
        earlier->LoweringSpring();
    } else {
        hook.MaximaseSpring();
    }
    hookRope = &hook;
    if (lower) hook.LoweringSpring();
}

}  // namespace game
