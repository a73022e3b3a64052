#include "enemies/Enemy.h"

#include <algorithm>
#include <limits>

#include <glm/geometric.hpp>

#include "daily/DailyChallengesHandler.h"
#include "enemies/Armor.h"
#include "enemies/Bomb.h"
#include "enemies/Cannon.h"
#include "enemies/Direction.h"
#include "enemies/Effects.h"
#include "enemies/EnemiesEventsAnimation.h"
#include "enemies/EnemyPart.h"
#include "enemies/IronArm.h"
#include "enemies/MiniIronArm.h"
#include "enemies/People.h"
#include "enemies/Shield.h"
#include "flow/GameManager.h"
#include "flow/ScriptsSequenceOrder.h"
#include "hero/GameFeel.h"
#include "hero/Player.h"
#include "platform/animation/Animator.h"
#include "platform/core/Engine.h"
#include "platform/math/Interpolation.h"
#include "platform/math/Smoothing.h"
#include "platform/physics/CharacterJoint.h"
#include "platform/physics/Collider.h"
#include "platform/physics/FixedJoint.h"
#include "platform/physics/Rigidbody.h"
#include "platform/physics/SpringJoint.h"
#include "platform/render/Renderer.h"
#include "platform/scene/SceneManager.h"
#include "props/MyObject.h"
#include "services/PhysicsLayers.h"
#include "ui/Haptics.h"
#include "ui/SoundManager.h"
#include "ui/UI.h"
#include "webs/HookRope.h"

namespace game {

namespace {

// Below this height an enemy has fallen off the level.
constexpr float kKillHeight = -1.0f;
constexpr float kCrawlSpeed = 5.8f;

bool LevelRunning() {
    const GameManager* manager = GameManager::Instance.Get();
    return manager && manager->start;
}

void EndHeroShot() {
    if (Player* player = Player::Instance.Get()) player->RemoveShoot();
}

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

// ---- creation and set-up ---------------------------------------------------------------------

Enemy* Enemy::NearestWithoutHostage(const engine::Engine& engine, const glm::vec3& point) {
    Enemy* nearest = nullptr;
    float nearestSquared = std::numeric_limits<float>::infinity();
    for (Enemy* enemy : engine.FindObjectsOfType<Enemy>()) {
        if (enemy->hostage) continue;
        const glm::vec3 offset = enemy->transform().position() - point;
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
    if (jump) {
        SetRenderersEnabled(false);
        SetRagdollLayer(layers::kHiddenEnemy);
        if (shootBoxes) run = false;
    }
}

void Enemy::SetUpLayer2() {
    for (const auto& body : ragDoll) {
        if (body) body->mass *= 0.4f;
    }
    enemeyAmrors.emplace();
    for (Armor* piece : gameObject().GetComponentsInChildren<Armor>(true))
        enemeyAmrors->emplace_back(piece);
    enemyArm.clear();
    for (IronArm* arm : gameObject().GetComponentsInChildren<IronArm>(true))
        enemyArm.emplace_back(arm);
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
        deathEffect = ui->deathEffect[engine().random().Range(0, std::max(count - 1, 1))];
    }
    if (shieldGenerator) {
        enemies.clear();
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
    if (!killed && anim) {
        engine::Transform& model = anim->transform();
        model.SetLocalRotation(glm::quat(1.0f, 0.0f, 0.0f, 0.0f));
        glm::vec3 position = model.localPosition();
        position.y = 0.0f;
        model.SetLocalPosition(position);
    }
    if (jump) {
        JumpIn();
        if (jump) return;
    }
    if (_child) _child->transform().SetLocalRotation(glm::quat(1.0f, 0.0f, 0.0f, 0.0f));
    if (transform().position().y < kKillHeight) KillMe();
    TrackHookedBody();
    if (shieldGenerator && startRunning) GenerateShield();
    if (killed || !LevelRunning()) return;
    if (run && startRunning) {
        if (!waited) {
            Run();
        } else if (!oneTime) {
            oneTime = true;
            Invoke("Run", 1.0f);
        }
    }
    if (stuck) {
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
    if (_followRotation) engine().Destroy(*_followRotation);
}

void Enemy::JumpIn() {
    const engine::GameObject* group = gameObject().parent();
    if (!group) return;
    int standing = 0;
    for (const auto& child : group->children()) {
        const Enemy* mate = child->GetComponent<Enemy>();
        if (mate && !mate->jump) ++standing;
    }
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
    glm::vec3 destination{hero.x, position.y, hero.z};
    if (target) {
        destination = target->transform().position();
        if (!_sideAnimation) {
            _sideAnimation = true;
            stopDistance = 0.2f;
            SetAnimatorBool(destination.x > position.x ? "Side Walk R" : "Side Walk L", true);
        }
    }
    float distance = glm::distance(position, destination);
    if (!sideMovementCache) {
        sideMovementCache = true;
        cache_startPos = position;
        if (IsSideMovement)
            cache_direction = transform().right() * (inversDirection ? -1.0f : 1.0f);
    }
    if (distance < (gun ? 2.0f * stopDistance : stopDistance)) {
        Attack();
        return;
    }
    SetAnimatorBool("Run", true);
    if (IsSideMovement) {
        distance = glm::distance(position, cache_startPos);
        destination = cache_startPos + cache_direction * (MaxMovementDistance + 0.5f);
        if (distance > MaxMovementDistance) Attack();
    } else if (IsAngleMovement) {
        if (wallCrawler) {
            destination = hero;
        } else {
            destination +=
                player->transform().right() * (rigthDirection ? SidePointRang : -SidePointRang);
        }
        if (distance < RangAttack) Attack();
    }
    if (target) destination = target->transform().position();
    if (distance < 10.0f && wallCrawler) gravityDirection = gravity::down;
    if (anim && anim->GetCurrentAnimatorStateInfo(0).IsName("Walk")) {
        const float step = (stuck ? 0.5f : 1.0f) * speed * engine().time().deltaTime();
        transform().SetPosition(engine::MoveTowards(position, destination, step));
    }
}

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
    follow.SetLocalEulerAngles({0.0f, euler.y, euler.z});
    transform().SetRotation(engine::Slerp(transform().rotation(), follow.rotation(),
                                          2.0f * engine().time().deltaTime()));
}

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
    if (killed || stuck) return;
    // A gunman shouts as he aims, a striker is heard landing his blow; once per enemy.
    if (!hitSound) PlaySound(gun ? clip::EnemeiesShout : clip::EnemeiesHit);
    hitSound = true;
    if (gun) {
        SetAnimatorBool("Shoot", true);
        Invoke("Kill", 1.0f);
        return;
    }
    HitPlayer();
}

void Enemy::Kill() {
    if (!killed) HitPlayer();
}

void Enemy::HitPlayer() {
    Player* player = Player::Instance.Get();
    if (!player) return;
    onPlayerHit.Raise();
    player->KillMe();
}

void Enemy::ShootBullet() {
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
    _stopShoot = false;
}

// ---- webs ---------------------------------------------------------------------------------------

bool Enemy::ShieldTakes() {
    if (!shield || !shield->activeInHierarchy()) return false;
    if (Shield* guard = shield->GetComponent<Shield>())
        guard->GetHit(nullptr, transform().position());
    EndHeroShot();
    return true;
}

std::function<void()> Enemy::GetHit(const std::string& bodyPart) {
    Haptics::PlayImproved(HapticType::MediumImpact);
    if (GameFeel* feel = GameFeel::Instance.Get()) {
        for (const auto& body : ragDoll) {
            if (body && body->gameObject().name() == bodyPart) feel->Flash(body->gameObject());
        }
    }
    if (clones > 0) {
        CloneGetHit(nullptr);
        return {};
    }
    if (ShieldTakes()) return {};
    if (wallCrawler) {
        ShowWeb(legWeb, true);
    } else if (bodyPart == bodyParts::kHead) {
        ShowWeb(headWeb, true);
    } else if (bodyPart == bodyParts::kHips) {
        ShowWeb(hipsWeb, true);
    } else if (bodyPart == bodyParts::kLeg) {
        ShowWeb(legWeb, true);
    }
    const bool onHead = WebShown(headWeb);
    const bool onBody = WebShown(legWeb) && WebShown(hipsWeb) && !onHead;
    if (boss) {
        if (onHead && getHitHead > 0) {
            KillMe();
        } else {
            ++getHitHead;
        }
        if (onBody) {
            if (getHitBody < 2) {
                ++getHitBody;
            } else {
                KillMe();
            }
        }
    } else if (onHead || onBody) {
        KillMe();
    }
    if (wallCrawler && rb) {
        if (rb->drag != 0.0f) EndHeroShot();
        rb->drag = 0.0f;
        gravityDirection = gravity::down;
    }
    stuck = true;
    _beFree += meleeWeapons ? 1.5f : timeToBeStuck;
    if (wallCrawler) {
        SetAnimatorBool("Stuck", true);
        return {};
    }
    if (meleeWeapons) SetAnimatorBool("Cut", true);
    if (WebShown(legWeb)) SetAnimatorBool("Leg", true);
    if (WebShown(hipsWeb)) SetAnimatorBool("Hips", true);
    if (onHead) {
        SetAnimatorBool("Head", true);
        if (!meleeWeapons) _beFree *= 2.0f;
    }
    if (!_oneSound && !_die) {
        PlaySound(clip::Shout);
        _oneSound = true;
    }
    return [self = engine::Handle<Enemy>(this)] {
        if (self) self->ActivateGravity();
    };
}

void Enemy::Free() {
    if (!shoot) CancelInvoke();
    ShowWeb(headWeb, false);
    ShowWeb(hipsWeb, false);
    ShowWeb(legWeb, false);
    stuck = false;
    far = false;
    if (wallCrawler) {
        SetAnimatorBool("Stuck", false);
    } else {
        for (const char* name : {"Head", "Hips", "Leg", "Cut"})
            SetAnimatorBool(name, false);
    }
    if (meleeWeapons) SetAnimatorBool("Punsh", false);
    if (Player* player = myPlayer.Get()) {
        player->RemoveShoot();
        myPlayer = nullptr;
    } else if (myRope) {
        engine().Destroy(*myRope);
    }
}

// ---- decoys, shields, replacement --------------------------------------------------------------

void Enemy::CloneGetHit(engine::GameObject* web) {
    // The figure is made of the ragdoll's parts: all of it vanishes with the body mesh.
    SetRenderersEnabled(false);
    Smoke(transform().position());
    EndHeroShot();
    if (clone) {
        KillMe();
        gameObject().SetActive(false);
    } else {
        MakeClone();
    }
    if (web) engine().Destroy(*web);
}

void Enemy::MakeClone() {
    if (_oneClone) return;
    _oneClone = true;
    Invoke("ShowClone", 0.3f);
}

void Enemy::ShowClone() {
    // Killed meanwhile (a thrown object, a fall): decoys would keep a group that has no one left.
    if (clone || killed) return;
    auto* scenes = engine().GetSystem<engine::SceneManager>();
    if (!scenes) return;
    engine::GameObject* group = gameObject().parent();
    const engine::Transform& self = transform();
    for (int i = 0; i < clones; ++i) {
        const glm::vec3 side = (i == 1 ? -0.5f : 0.5f) * self.right();
        const glm::vec3 point = self.position() + 0.5f * self.forward() + side;
        // Marked before its creation, the copy knows itself a decoy from the start.
        clone = true;
        engine::GameObject* copy = scenes->Instantiate(gameObject(), point, self.rotation(), group);
        clone = false;
        if (!copy) continue;
        if (Enemy* decoy = copy->GetComponent<Enemy>()) decoy->SetEnabled(true);
        Smoke(point);
    }
    KillMe();
    gameObject().SetActive(false);
}

void Enemy::GenerateShield() {
    if (_die) return;
    for (const auto& handle : enemies) {
        Enemy* mate = handle.Get();
        if (mate && mate->shield && !mate->shield->activeSelf()) mate->MakeShield();
    }
}

void Enemy::MakeShield() {
    if (weHaveShield) return;
    weHaveShield = true;
    Invoke("ShowShield", 2.0f);
}

void Enemy::ShowShield() {
    weHaveShield = false;
    if (shield) shield->SetActive(true);
}

void Enemy::ReplaceEnemy() {
    auto* scenes = engine().GetSystem<engine::SceneManager>();
    engine::GameObject* fresh =
        scenes ? scenes->Instantiate(EnemyReplace, transform().position(), transform().rotation(),
                                     gameObject().parent())
               : nullptr;
    if (!fresh) return;
    if (Enemy* successor = fresh->GetComponent<Enemy>()) {
        successor->hostage = hostage;
        successor->run = run;
    }
    // The successor already stands in the group: it is never seen empty.
    engine().Destroy(gameObject());
}

void Enemy::Smoke(const glm::vec3& where) {
    if (engine::GameObject* cloud =
            SpawnEffect(*this, smoke, where + glm::vec3(0.0f, 0.5f, 0.0f), 3.0f))
        cloud->transform().SetLocalScale(cloud->transform().localScale() * 1.5f);
}

// ---- death --------------------------------------------------------------------------------------

bool Enemy::LastOfTheLevel() const {
    const Player* player = Player::Instance.Get();
    const engine::GameObject* group = gameObject().parent();
    if (!player || player->enemies.empty() || !group || player->enemies.back().Get() != group)
        return false;
    for (const auto& mate : group->children()) {
        const auto* enemy = mate->GetComponent<Enemy>();
        if (enemy && enemy != this && !enemy->killed) return false;
    }
    return true;
}

void Enemy::KillMe() {
    if (ShieldTakes()) return;
    if (_die || jump) return;
    _die = true;
    DailyChallengesHandler::Report(DailyChallengeType::KillEnemies, 1);
    Haptics::PlayBreak();
    if (cannon) cannon->Cancel();
    if (shield) engine().Destroy(*shield);
    if (hostage) hostage->Free();
    if (myPlayer) myPlayer->RemoveObject();
    PlaySound(clip::Screams);
    _oneSound = true;
    killed = true;
    if (GameFeel* feel = GameFeel::Instance.Get()) feel->Kill(LastOfTheLevel());
    gameObject().SetParent(nullptr);
    if (anim) anim->Play("Hips");
    SetAnimatorBool("Hips", true);
    if (Player* player = Player::Instance.Get()) player->nextEnemy = 1.0f;
    SpawnEffect(*this, deathEffect, transform().position() + glm::vec3(0.0f, 1.0f, 0.0f), 3.0f);
    // The figure is made of the ragdoll's parts: each is recoloured with the body mesh.
    auto recolour = [this](engine::Renderer* renderer) {
        if (!renderer) return;
        for (const auto& material : renderer->materials())
            material->SetColor("_BaseColor", deathColor);
    };
    recolour(mesh.Get());
    for (const auto& body : ragDoll) {
        if (body && body->GetComponent<engine::Renderer>() != mesh.Get())
            recolour(body->GetComponent<engine::Renderer>());
    }
    if (far) {
        gameObject().SetLayer(layers::kHiddenEnemy);
        ShowWeb(legWeb, true);
        ShowWeb(headWeb, true);
        ShowWeb(hipsWeb, true);
        return;
    }
    if (anim) anim->SetEnabled(false);
    if (_myCollide) {
        engine().Destroy(*_myCollide);
        if (rb) engine().Destroy(*rb);
    }
    for (const auto& body : ragDoll) {
        if (!body) continue;
        body->gameObject().SetTag("Untagged");
        body->useGravity = true;
        body->isKinematic = false;
        if (engine::Collider* collider = body->GetComponent<engine::Collider>())
            collider->isTrigger = false;
        body->gameObject().SetLayer(clones != 0 ? layers::kDeadDecoyEnemy : layers::kDeadEnemy);
    }
    ReleaseRagdoll();
    for (const auto& arm : enemyArm) {
        if (IronArm::Attached(arm)) arm->RemoveArm(gameObject());
    }
}

void Enemy::ReleaseRagdoll() {
    for (engine::FixedJoint* joint : gameObject().GetComponentsInChildren<engine::FixedJoint>(true))
        engine().Destroy(*joint);
    for (const auto& handle : ragDoll) {
        engine::Rigidbody* body = handle.Get();
        if (!body) continue;
        body->isKinematic = false;
        body->useGravity = useGravity;
        body->mass = 1.0f;
        body->drag = 0.03f;
        if (pointToAddWeb) {
            if (EnemyPart* part = body->GetComponent<EnemyPart>()) engine().Destroy(*part);
        }
        if (engine::CharacterJoint* joint = body->GetComponent<engine::CharacterJoint>()) {
            joint->massScale = joint->connectedMassScale = 1000.0f;
            joint->enableProjection = true;
            joint->enablePreprocessing = false;
        }
        // A rope tying two parts of this one enemy would keep pulling the body about.
        if (!hookRope && tillingWithSelf && body->GetComponent<engine::SpringJoint>()) {
            body->Sleep();
            EndHeroShot();
        }
    }
}

void Enemy::ActivateGravity() {
    for (const auto& handle : ragDoll) {
        engine::Rigidbody* body = handle.Get();
        if (!body) continue;
        body->isKinematic = false;
        body->useGravity = true;
        if (EnemyPart* part = body->GetComponent<EnemyPart>()) engine().Destroy(*part);
    }
    KillMe();
}

void Enemy::AddScale() {
    for (const auto& body : ragDoll) {
        if (body) body->mass = 10.0f;
    }
}

// A dead enemy pulled by a hook rope is let fall once it nears its hook point, and welded there
// once it comes to rest.
void Enemy::TrackHookedBody() {
    const bool dead = _die && killed;
    if (pointToAddWeb) {
        const float dist = partGetHit ? glm::distance(pointToAddWeb->transform().position(),
                                                      partGetHit->transform().position())
                                      : 0.0f;
        if (!partGetHit || !pointToAddWeb->IsChildOf(partGetHit->gameObject())) {
            if (initRigidPoint == glm::vec3(0.0f) && partGetHit) {
                initRigidPoint =
                    partGetHit->transform().position() + partGetHit->transform().forward();
            }
            if (partGetHit) {
                const glm::vec3 p =
                    UnitDirection(partGetHit->transform().position(), initRigidPoint);
                const glm::vec3 q =
                    UnitDirection(pointToAddWeb->transform().position(), initRigidPoint);
                if ((dist < 2.0f || glm::dot(p, q) < 0.0f) && dead && !activateGravity) {
                    activateGravity = true;
                    ActivateGravity();
                }
                if (dist < 0.3f && dead) _oneWeb = true;
            }
        }
    }
    engine::Rigidbody* hooked = partGetHit.Get();
    if (!hooked) return;
    const float bodySpeed = glm::length(hooked->velocity);
    linearSmoothVelocity =
        bodySpeed > linearSmoothVelocity
            ? bodySpeed
            : engine::Lerp(linearSmoothVelocity, bodySpeed, 5.0f * engine().time().deltaTime());
    if (!_oneWeb || TillingWithEnemeie || isFreezed || linearSmoothVelocity > 0.5f) return;
    isFreezed = true;
    engine::SpringJoint* own = hooked->GetComponent<engine::SpringJoint>();
    engine::Rigidbody* anchor = own ? own->connectedBody.Get() : nullptr;
    engine::SpringJoint* anchorSpring =
        anchor ? anchor->GetComponent<engine::SpringJoint>() : nullptr;
    if (!anchorSpring) return;
    engine::FixedJoint* weld = hooked->GetComponent<engine::FixedJoint>();
    if (!weld) weld = &hooked->gameObject().AddComponent<engine::FixedJoint>();
    weld->connectedBody = anchor;
    engine::FixedJoint& back = anchor->gameObject().AddComponent<engine::FixedJoint>();
    back.connectedBody = hooked;
    for (engine::FixedJoint* joint : {weld, &back})
        joint->massScale = joint->connectedMassScale = 100.0f;
    engine().Destroy(*anchorSpring);
    engine().Destroy(*own);
}

// ---- thrown objects and explosions ----------------------------------------------------------

void Enemy::OnTriggerEnter(engine::Collider& other) {
    MyObject* object = MyObject::Of(other);
    if (!object || object->oneKill) return;
    object->oneKill = true;
    object->DestroyMe();
    GetHitedEnemeyArm();
    if (getHitedEnemeyArmor().empty()) KillMe();
}

void Enemy::Explosion(bool) {
    if (IsExploded_) return;
    IsExploded_ = true;
    bool armoured = false;
    for (const auto& body : ragDoll) {
        if (!body) continue;
        EnemyPart* part = body->GetComponent<EnemyPart>();
        if (!part || !part->armor) continue;
        armoured = true;
        part->CheckArmor();
    }
    if (enemeyAmrors && !enemeyAmrors->empty()) {
        GetHitedEnemeyArm();
    } else if (!armoured) {
        KillMe();
    }
}

// ---- armour and arms ------------------------------------------------------------------------

std::vector<engine::Handle<Armor>> Enemy::getHitedEnemeyArmor() {
    std::vector<engine::Handle<Armor>> released;
    armorsTemp.clear();
    if (enemeyAmrors) {
        for (const auto& piece : *enemeyAmrors) {
            if (piece) armorsTemp.push_back(piece.Get());
        }
    }
    if (armorsTemp.empty()) return released;
    std::stable_sort(armorsTemp.begin(), armorsTemp.end(), ArmorComparable{});
    const int outer = armorsTemp.front()->layer;
    const glm::vec3 centre = transform().position();
    for (Armor* piece : armorsTemp) {
        if (piece->layer != outer) break;
        released.emplace_back(piece);
        piece->ArmorReleased(UnitDirection(centre, piece->transform().position()));
    }
    // Used up: later hits find no armour, whatever inner layers are still on.
    enemeyAmrors.reset();
    return released;
}

std::vector<engine::Handle<IronArm>> Enemy::GetHitedEnemeyArm() {
    armTemp.clear();
    for (const auto& arm : enemyArm) {
        if (IronArm::Attached(arm)) armTemp.push_back(arm);
    }
    for (const auto& arm : armTemp)
        arm->RemoveArm(gameObject());
    return armTemp;
}

bool Enemy::RemoveOneArm() {
    for (const auto& body : ragDoll) {
        if (!body) continue;
        if (EnemyPart* part = body->GetComponent<EnemyPart>(); part && part->CheckArms())
            return true;
    }
    return false;
}

void Enemy::RemoveAllArmor() {
    const glm::vec3 centre = transform().position();
    for (const auto& piece : electroArmor) {
        if (piece) piece->ArmorReleased(UnitDirection(centre, piece->transform().position()));
    }
    electroArmor.clear();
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
    if (HookRope* earlier = hookRope.Get()) {
        earlier->LoweringSpring();
    } else {
        hook.MaximaseSpring();
    }
    hookRope = &hook;
    if (lower) hook.LoweringSpring();
}

}  // namespace game
