#include "enemies/Boss.h"

#include <algorithm>

#include <glm/geometric.hpp>
#include <glm/gtc/quaternion.hpp>

#include "daily/DailyChallengesHandler.h"
#include "enemies/Bomb.h"
#include "enemies/Effects.h"
#include "enemies/Enemy.h"
#include "enemies/EnemyPart.h"
#include "enemies/Gun.h"
#include "enemies/ShootElectroBalls.h"
#include "flow/GameManager.h"
#include "hero/GameFeel.h"
#include "hero/Player.h"
#include "platform/animation/Animator.h"
#include "platform/core/Engine.h"
#include "platform/math/Interpolation.h"
#include "platform/math/Smoothing.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Rigidbody.h"
#include "platform/physics/SpringJoint.h"
#include "platform/render/Renderer.h"
#include "platform/scene/SceneManager.h"
#include "platform/store/KeyValueStore.h"
#include "platform/tween/Tween.h"
#include "platform/ui/Image.h"
#include "props/MyObject.h"
#include "remote/ABTestHandler.h"
#include "services/PhysicsLayers.h"
#include "ui/Haptics.h"
#include "ui/SoundManager.h"
#include "ui/UI.h"
#include "webs/WebWall.h"

namespace game {

namespace {

constexpr float kStunSeconds = 1.2f;
// Where the redesigned brute stands in its level, relative to its group.
constexpr glm::vec3 kRedesignedBrutePlace{0.85f, 0.01f, -1.8f};

// The decoys' turn: Euler angles (0, 90, 0) read as radians.
glm::quat DecoyTurn() {
    return glm::quat(glm::vec3(0.0f, 90.0f, 0.0f));
}

bool LevelRunning() {
    const GameManager* manager = GameManager::Instance.Get();
    return manager && manager->start;
}

// A small effect made larger and turned like every smoke of a decoy.
void DressSmoke(engine::GameObject* smoke) {
    if (!smoke) return;
    engine::Transform& transform = smoke->transform();
    transform.SetLocalEulerAngles(transform.localEulerAngles() + glm::vec3(0.0f, 90.0f, 90.0f));
    transform.SetLocalScale(glm::vec3(3.0f));
}

}  // namespace

bool Boss::Redesigned() const {
    const ABTestHandler* switches = ABTestHandler::Instance.Get();
    return brute && switches && switches->isBossRedesignVariantEnabled;
}

// ---- set-up -------------------------------------------------------------------------------------

void Boss::OnStart() {
    r_player = Player::Instance;
    if (!_anim) _anim = gameObject().GetComponentInChildren<engine::Animator>(true);
    if (const UI* hud = UI::Instance.Get()) {
        healthBar = hud->bossSlider;
        slider = hud->bossSliderPanel;
    }
    if (Redesigned()) {
        health = 1.0f;
        if (bossCheckG0) bossCheckG0->SetActive(true);
        transform().SetLocalPosition(kRedesignedBrutePlace);
    } else {
        health = 30.0f;
    }
    _fullHealth = health;
    for (const auto& body : ragDoll) {
        if (body) body->isKinematic = true;
    }
    _flyingPoint = transform().position() + glm::vec3(0.0f, 4.0f, 0.0f);
    if (engine::Image* bar = healthBar.Get()) {
        bar->fillAmount = 1.0f;
        if (Redesigned()) bar->gameObject().SetActive(false);
    }
    ShowSlider(false);
    _speedSlow = speed * 0.15f;
    if (rightPoint) {
        rightPoint->SetParent(nullptr);
        if (leftPoint) leftPoint->SetParent(nullptr);
    }
    _target = rightPoint;
    if (glider && head) head->SetParent(nullptr);
    _height = transform().position().y;
    if (clones) {
        _clonesPoint.clear();
        for (const auto& decoy : clones->children()) {
            _clonesPoint.push_back(decoy->transform().localPosition());
            decoy->SetActive(false);
        }
    }
    if (shield) {
        _flyingPoint = transform().position() + glm::vec3(0.0f, 2.0f, 0.0f);
        _originalPoint = transform().position();
        shield->SetActive(false);
    }
}

void Boss::StartRunning() {
    run = true;
    if (UI* hud = UI::Instance.Get()) hud->Boss();
    if (glider) SetTrigger("Taunt");
    Invoke("Go", 1.4f);
    if (gunner || shootBox) SetBool("Shoot", true);
}

void Boss::Go() {
    // A group started twice must not double the boss's throws and shots.
    const bool first = !_startRuning;
    if (Redesigned()) {
        if (UI* hud = UI::Instance.Get()) hud->BossBruteTutorial();
    }
    _startRuning = true;
    if (shield) {
        shield->SetActive(true);
        run = false;
        fly = true;
        SetBool("Fly", true);
        if (const engine::GameObject* group = gameObject().parent()) {
            for (const auto& mate : group->children()) {
                const Enemy* enemy = mate->GetComponent<Enemy>();
                if (enemy && enemy->shield) enemy->shield->SetActive(true);
            }
        }
    }
    if (gunShoot) SetBool("Shoot", true);
    if (armsAnimator) armsAnimator->SetBool("Shoot", true);
    if (glider && first) StartRoutine(GliderThrows());
    if (gunner && first) {
        if (!b_OnCachedGunHandler) {
            b_OnCachedGunHandler = true;
            if (!GunHandler) GunHandler = gameObject().GetComponentInChildren<Gun>(true);
        }
        if (!b_firstShoot) {
            b_firstShoot = true;
            SetTrigger("Shoot Bullet");
        }
        StartRoutine(GunShots());
    }
}

engine::Routine Boss::GliderThrows() {
    for (;;) {
        co_await engine::WaitSeconds{2.0f};
        SetTrigger(b_rightOrLeft ? "Throw Right" : "Throw Left");
        b_rightOrLeft = !b_rightOrLeft;
    }
}

engine::Routine Boss::GunShots() {
    for (;;) {
        co_await engine::WaitSeconds{5.0f};
        if (const Gun* gun = GunHandler.Get()) {
            if (gun->IsGunThrowed) {
                SetBool("Throw", false);
                SetBool("Shoot", false);
            } else if (gun->shootCount <= 0) {
                SetBool("Throw", true);
                SetBool("Shoot", false);
            }
        }
        SetTrigger("Shoot Bullet");
    }
}

// ---- each frame ---------------------------------------------------------------------------------

void Boss::OnUpdate() {
    const float dt = engine().time().deltaTime();
    if (Redesigned() && _stuck) {
        stuckTimer -= dt;
        if (stuckTimer <= 0.0f) {
            Back();
            stuckTimer = kStunSeconds;
        }
    }
    if (killed) {
        SetEnabled(false);
        return;
    }
    if (stuckInWall && _wallPoint) {
        _wallPoint->transform().SetRotation(transform().rotation());
        _wallPoint->transform().SetLocalPosition({0.0f, 0.0f, 0.25f});
    }
    if (!LevelRunning()) return;
    if (fly) HoverStep();
    if (!run && !started) return;
    started = true;
    if (!gunner && !shootBox) SetBool("Walk", true);
    if (stuckInWall) {
        if (head && !ragDoll.empty() && ragDoll.front())
            head->transform().SetPosition(ragDoll.front()->transform().position());
    } else if (glider) {
        GlideStep();
    } else {
        RunStep();
    }
    if (!Redesigned()) ShowSlider(true);
    if (healthBar && _fullHealth > 0.0f) healthBar->fillAmount = health / _fullHealth;
    if (health <= 0.0f) KillMe();
}

void Boss::RunStep() {
    const float dt = engine().time().deltaTime();
    if (!_oneTime2) {
        _oneTime2 = true;
        PlaySound(clip::BossScreams);
    }
    if (_stuck) {
        if (Redesigned() && backPos) {
            glm::vec3 back = backPos->transform().position();
            back.y = transform().position().y;
            backPos->transform().SetPosition(back);
            transform().SetPosition(
                engine::MoveTowards(transform().position(), back, 2.0f * speed * dt));
        }
        return;
    }
    if (!run || _dizzy || !_startRuning || gunShoot) return;
    const Player* player = r_player.Get();
    if (!player) return;
    const glm::vec3 position = transform().position();
    const glm::vec3 hero = player->transform().position();
    const glm::vec3 goal{hero.x, position.y, hero.z};
    if (glm::distance(goal, position) > 1e-4f) transform().LookAt(goal);
    const float distance = glm::distance(position, goal);
    if (SideJumping && distance >= stopDistance) {
        SideJumpStep();
        if (!DoublePick) return;
    }
    if (distance < stopDistance) {
        SetBool("Attack", true);
        if (timeToHit < 0.0f && _oneTime < 2) {
            ++_oneTime;
            if (Player* target = r_player.Get()) target->KillMe();
            return;
        }
        timeToHit -= dt;
        return;
    }
    if (isSideMoved) return;
    if (_fly) {
        transform().SetPosition(engine::Lerp(position, _flyingPoint, std::clamp(dt, 0.0f, 1.0f)));
        DecoyStep();
    }
    if (_back) DecoyReturnStep();
    if (gunner || illusionist || shootBox) return;
    SetBool("Walk", true);
    transform().SetPosition(engine::MoveTowards(position, goal, speed * dt));
}

void Boss::GlideStep() {
    const float dt = engine().time().deltaTime();
    if (_target && glm::distance(transform().position(), _target->transform().position()) < 0.5f)
        _target = _target != rightPoint ? rightPoint : leftPoint;
    glm::vec3 position = transform().position();
    if (_target)
        position = engine::MoveTowards(position, _target->transform().position(), speed * dt);
    _timing += dt;
    position.y = _height + std::abs(std::sin(_timing));
    transform().SetPosition(position);
}

void Boss::HoverStep() {
    const float dt = engine().time().deltaTime();
    glm::vec3 goal = _flyingPoint;
    float rate = speed;
    if (_down) {
        goal = _originalPoint;
        rate = 2.0f * speed;
        if (glm::distance(transform().position(), goal) < 0.1f) StartWalking();
    } else {
        goal.y += 0.7f * std::cos(static_cast<float>(engine().time().time()));
    }
    transform().SetPosition(
        engine::Lerp(transform().position(), goal, std::clamp(rate * dt, 0.0f, 1.0f)));
}

// ---- the side-jumper ----------------------------------------------------------------------------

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
    made->transform().SetLocalPosition(glm::vec3(0.0f));
    made->transform().SetLocalRotation(glm::quat(1.0f, 0.0f, 0.0f, 0.0f));
    return object;
}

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
    const int slot = pickedObj_2 ? 2 : 1;
    MyObject* object = (slot == 2 ? pickedObj_2 : pickedObj_1).Get();
    if (!object) return;
    ThrowStartPos = object->transform().position();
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
        held = nullptr;
        tween.Kill();
        object->DestroyMe();
        return;
    }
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

// ---- the illusionist's decoys -------------------------------------------------------------------

void Boss::Fly() {
    if (_fly) return;
    _fly = true;
    if (clones) {
        for (const auto& decoy : clones->children()) {
            decoy->transform().SetLocalRotation(DecoyTurn());
            decoy->SetActive(true);
            decoy->transform().SetLocalPosition(glm::vec3(0.0f));
        }
    }
    if (engine::GameObject* cloud =
            SpawnEffect(*this, smoke, transform().position() + glm::vec3(0.0f, 2.0f, 0.0f), 4.0f))
        DressSmoke(cloud);
    IllusionShoot();
    ShowFigure(false);
}

void Boss::IllusionShoot() {
    if (!bomb) return;
    if (Bomb* thrown =
            Bomb::Spawn(*this, bomb, transform().position() + glm::vec3(0.0f, 2.0f, 0.0f),
                        glm::quat(1.0f, 0.0f, 0.0f, 0.0f))) {
        thrown->Show(&gameObject(), nullptr, this);
        thrown->Shoot();
    }
}

void Boss::DecoyStep() {
    if (_back || !clones) return;
    const float dt = engine().time().deltaTime();
    engine::Transform& ring = clones->transform();
    ring.SetLocalRotation(ring.localRotation() *
                          engine::Transform::QuatFromEuler({0.0f, 0.0f, rotateSpeed * dt}));
    int active = 0;
    const float fraction = std::clamp(0.5f * dt, 0.0f, 1.0f);
    for (int index = 0; index < clones->childCount(); ++index) {
        engine::GameObject& decoy = *clones->child(index);
        decoy.transform().SetLocalRotation(DecoyTurn());
        if (index < static_cast<int>(_clonesPoint.size()))
            decoy.transform().SetLocalPosition(
                engine::Lerp(decoy.transform().localPosition(), _clonesPoint[index], fraction));
        if (!decoy.activeSelf()) continue;
        ++active;
        _lastDecoyPoint = decoy.transform().position();
        _cloneRotation = decoy.transform().eulerAngles();
    }
    if (active > 1) return;
    if (illusionWaves > 0) {
        --illusionWaves;
        _back = true;
        SetDecoysLayer(layers::kSpentDecoy);
    } else if (active == 0) {
        transform().SetPositionAndRotation(_lastDecoyPoint,
                                           engine::Transform::QuatFromEuler(_cloneRotation));
        ShowFigure(true);
        KillMe();
    }
}

void Boss::DecoyReturnStep() {
    if (!clones || clones->childCount() == 0) return;
    const float distance = glm::length(clones->child(0)->transform().localPosition());
    const float fraction = std::clamp(3.0f * engine().time().deltaTime(), 0.0f, 1.0f);
    for (const auto& decoy : clones->children()) {
        decoy->transform().SetLocalRotation(DecoyTurn());
        decoy->transform().SetLocalPosition(
            engine::Lerp(decoy->transform().localPosition(), glm::vec3(0.0f), fraction));
    }
    if (distance > 0.4f) return;
    _back = false;
    _fly = false;
    Fly();
    SetDecoysLayer(layers::kShootableDecoy);
}

void Boss::SetDecoysLayer(int layer) {
    if (!clones) return;
    for (const auto& decoy : clones->children())
        decoy->SetLayer(layer);
}

// Hidden, the boss can be neither seen nor hit.
void Boss::ShowFigure(bool shown) {
    if (mesh) mesh->SetEnabled(shown);
    for (const auto& body : ragDoll) {
        if (!body) continue;
        for (engine::Renderer* renderer :
             body->gameObject().GetComponentsInChildren<engine::Renderer>(true))
            renderer->SetEnabled(shown);
        for (engine::Collider* collider : body->gameObject().GetComponents<engine::Collider>())
            collider->SetEnabled(shown);
    }
}

// ---- webs and hits ------------------------------------------------------------------------------

void Boss::Stuck(const std::string& part) {
    if (GameFeel* feel = GameFeel::Instance.Get()) feel->Shake(0.05f, 0.25f);
    if (glider) {
        GliderGetHit(part);
        return;
    }
    if (!run) return;
    PlaySound(clip::BossShout);
    if (_dizzy) PinToWall();
    if (!Redesigned()) {
        Invoke("Back", kStunSeconds);
        float damage = 0.0f;
        if (part == bodyParts::kBossHead) {
            damage = 3.0f;
        } else if (part == bodyParts::kBossHips || part == bodyParts::kBossLeg) {
            damage = 1.0f;
        } else if (!part.empty()) {
            SetTrigger("Web Hit");
            return;
        }
        if (damage > 0.0f) {
            SetBool(part.c_str(), true);
            stuckTimer = kStunSeconds;
            health -= damage;
            _stuck = true;
        }
    } else if (part == bodyParts::kBossHead || part == bodyParts::kBossHips ||
               part == bodyParts::kBossLeg) {
        stuckTimer = kStunSeconds;
        _stuck = true;
        if (engine::GameObject* blast = SpawnEffect(
                *this, smallExp, transform().position() + glm::vec3(0.0f, 1.0f, 0.0f), 2.0f))
            blast->transform().SetLocalScale(glm::vec3(0.5f));
    }
    SetTrigger("Web Hit");
}

void Boss::GliderGetHit(const std::string& part) {
    SetBool("Get Hit", true);
    Invoke("AnimationBack", 1.0f);
    if (part == bodyParts::kBossHead) {
        health -= 3.0f;
        _stuck = true;
    } else if (part == bodyParts::kBossHips || part == bodyParts::kBossLeg) {
        health -= 2.0f;
        _stuck = true;
    }
}

void Boss::AnimationBack() {
    SetBool("Get Hit", false);
    if (Player* player = Player::Instance.Get()) player->RemoveShoot();
}

void Boss::GetHit(bool isWebBallHit) {
    run = false;
    Haptics::PlayImproved(HapticType::MediumImpact);
    if (!Redesigned()) {
        health -= 4.0f;
    } else if (speed <= 0.0f && isWebBallHit) {
        health -= 4.0f;
    } else {
        stuckTimer = kStunSeconds;
        _stuck = true;
    }
    if (glider) {
        SetTrigger("Get Hit");
    } else {
        SetBool("Get Hit", true);
    }
    PlaySound(clip::BossShout);
    Invoke("StopHit", 1.0f);
    if (++_gitBoxHit > 3) {
        _gitBoxHit = 2;
        Dizzy();
    }
}

void Boss::StopHit() {
    run = true;
    SetBool("Get Hit", false);
}

void Boss::Dizzy() {
    if (_dizzy) return;
    _dizzy = true;
    SetBool("Dizzy", true);
    Invoke("Back", 4.0f);
}

void Boss::Back() {
    if (engine().random().Range(0, 5) == 3) PlaySound(clip::BossLaught);
    _stuck = false;
    _dizzy = false;
    for (const char* name : {"Leg", "Hips", "Head", "Dizzy"})
        SetBool(name, false);
}

void Boss::Slow() {
    if (Redesigned() || speed <= 0.0f) return;
    // Stopped means standing still: a speed below zero would walk it backwards.
    speed = std::max(speed - _speedSlow, 0.0f);
    PlaySound(clip::BossShout);
    if (speed <= 0.0f) SetBool("Stop", true);
}

void Boss::PinToWall() {
    if (stuckInWall) return;
    stuckInWall = true;
    engine::Rigidbody* root = ragDoll.empty() ? nullptr : ragDoll.front().Get();
    auto* scenes = engine().GetSystem<engine::SceneManager>();
    if (root && scenes && webWall) {
        // The web keeps to the root body wherever the springs swing it, without turning with it.
        engine::GameObject& anchor =
            gameObject().scene().CreateObject("Wall Web Anchor", &root->gameObject());
        anchor.transform().SetLocalPosition(glm::vec3(0.0f));
        if (engine::GameObject* web = scenes->Instantiate(webWall, transform().position(),
                                                          glm::quat(1.0f, 0.0f, 0.0f, 0.0f))) {
            web->AddComponent<WebWall>().parent = &anchor;
            web->transform().SetPosition(anchor.transform().position());
            web->transform().SetLocalScale(glm::vec3(3.0f));
            _wallPoint = web;
        }
    }
    if (_anim) _anim->SetEnabled(false);
    const auto spring = [this](int index, const engine::Handle<engine::Rigidbody>& wall) {
        if (index >= static_cast<int>(ragDoll.size()) || !ragDoll[index] || !wall) return;
        ragDoll[index]->gameObject().AddComponent<engine::SpringJoint>().PinTo(
            wall.Get(), {.minDistance = 0.01f,
                         .maxDistance = 0.1f,
                         .spring = 170.0f,
                         .damper = 7.0f,
                         .massScale = 41.5f});
    };
    spring(10, rightHandPoint);
    spring(7, leftHandPoint);
    for (const auto& body : ragDoll) {
        if (!body) continue;
        body->isKinematic = false;
        for (engine::Collider* collider : body->gameObject().GetComponents<engine::Collider>())
            collider->isTrigger = false;
    }
}

// ---- landing and death --------------------------------------------------------------------------

void Boss::GetDown() {
    _down = true;
    SetBool("Fly", false);
    SetBool("Walk", true);
    if (ShootElectroBalls* volleys = GetComponent<ShootElectroBalls>()) volleys->SetEnabled(false);
}

void Boss::StartWalking() {
    if (shield) shield->SetActive(false);
    run = true;
    fly = false;
}

void Boss::KillMe() {
    const bool redesigned = Redesigned();
    if (redesigned && gameObject().childCount() > 3) gameObject().child(3)->SetActive(false);
    Haptics::PlayImproved(HapticType::HeavyImpact);
    // A boss beaten again on a revisit of its world does not count.
    if (engine().store().GetInt("Visit") == 0)
        DailyChallengesHandler::Report(DailyChallengeType::BossKill, 1);
    if (redesigned && bossFinishText) bossFinishText->SetActive(false);
    killed = true;
    if (GameFeel* feel = GameFeel::Instance.Get()) feel->Kill(true);
    ShowSlider(false);
    gameObject().SetParent(nullptr);
    if (_anim) _anim->SetEnabled(false);
    if (armsAnimator) armsAnimator->SetEnabled(false);
    // The figure is made of its ragdoll's parts: each takes the death colour with the body mesh.
    const auto recolour = [this](engine::Renderer* renderer) {
        if (!renderer) return;
        for (const auto& material : renderer->materials())
            material->SetColor("_BaseColor", deathColor);
    };
    recolour(mesh.Get());
    for (const auto& body : ragDoll) {
        if (!body) continue;
        if (engine::Renderer* renderer = body->GetComponent<engine::Renderer>();
            renderer != mesh.Get())
            recolour(renderer);
        body->useGravity = true;
        body->isKinematic = false;
        for (engine::Collider* collider : body->gameObject().GetComponents<engine::Collider>())
            collider->isTrigger = false;
    }
}

// ---- helpers ------------------------------------------------------------------------------------

void Boss::ShowSlider(bool shown) {
    if (slider && slider->activeSelf() != shown) slider->SetActive(shown);
}

void Boss::SetBool(const char* name, bool value) {
    if (_anim) _anim->SetBool(name, value);
}

void Boss::SetTrigger(const char* name) {
    if (_anim) _anim->SetTrigger(name);
}

}  // namespace game
