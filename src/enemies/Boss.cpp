/*
 * Runs a boss from set-up to death. OnStart hides the health bar and records the flight and decoy
 * points; StartRunning sets `run`, and Go follows by name 1.4 seconds later to set `_startRuning`,
 * without which RunStep does not chase. OnUpdate then picks HoverStep, GlideStep or RunStep by the
 * flags, updates the bar and calls KillMe once health is gone. Hits work through the shared fields
 * `run`, `_stuck`, `_dizzy` and `health`, which later frames read.
 */
#include "enemies/Boss.h"

#include <algorithm>
#include <glm/geometric.hpp>

#include "enemies/Enemy.h"
#include "feedback/SoundManager.h"
#include "flow/GameManager.h"
#include "hero/Player.h"
#include "platform/animation/Animator.h"
#include "platform/core/Engine.h"
#include "platform/math/Interpolation.h"
#include "platform/math/Smoothing.h"
#include "platform/ui/Image.h"
#include "remote/ABTestHandler.h"
#include "ui/UI.h"
#include "weapons/Gun.h"

namespace game {

namespace {

// Where the redesigned brute stands in its level, relative to its group.
constexpr glm::vec3 kRedesignedBrutePlace{0.85f, 0.01f, -1.8f};

bool LevelRunning() {
    const GameManager* manager = GameManager::Instance.Get();
    return manager && manager->start;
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
    // The bar shows health as a share of this, so it is taken after the design has picked 1 or 30.
    _fullHealth = health;
    for (const auto& body : ragDoll) {
        // Physics does not move kinematic bodies; PinToWall and KillMe release them.
        if (body) body->isKinematic = true;
    }
    _flyingPoint = transform().position() + glm::vec3(0.0f, 4.0f, 0.0f);
    if (engine::Image* bar = healthBar.Get()) {
        bar->fillAmount = 1.0f;
        if (Redesigned()) bar->gameObject().SetActive(false);
    }
    ShowSlider(false);
    // Each hook rope takes off 15% of the starting speed: from 3.0 that is 0.45, so six ropes
    // leave 0.3 and the seventh stops the boss.
    _speedSlow = speed * 0.15f;
    if (rightPoint) {
        // Detached points stay put while the boss moves; as its children they would travel with it
        // and GlideStep could not close in on them.
        rightPoint->SetParent(nullptr);
        if (leftPoint) leftPoint->SetParent(nullptr);
    }
    _target = rightPoint;
    if (glider && head) head->SetParent(nullptr);
    _height = transform().position().y;
    if (clones) {
        // The ring layout is kept because Fly moves each decoy to the centre and DecoyStep spreads
        // them back to these points by index.
        _clonesPoint.clear();
        for (const auto& decoy : clones->children()) {
            _clonesPoint.push_back(decoy->transform().localPosition());
            decoy->SetActive(false);
        }
    }
    if (shield) {
        // A shielded boss hovers 2 units up instead of 4, and HoverStep later brings it down to
        // the point where it started.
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
        // Clearing `run` keeps the boss from chasing in the air; StartWalking sets it again on
        // landing.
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
        // `b_rightOrLeft` starts false, so the first throw is the left one, and the hands
        // alternate from there.
        SetTrigger(b_rightOrLeft ? "Throw Right" : "Throw Left");
        b_rightOrLeft = !b_rightOrLeft;
    }
}

engine::Routine Boss::GunShots() {
    for (;;) {
        co_await engine::WaitSeconds{5.0f};
        if (const Gun* gun = GunHandler.Get()) {
            // A thrown gun ends both poses, while an empty one still held starts the throw. The
            // trigger below fires in either case.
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
    // The redesigned brute's stun is timed here; other designs rely on a delayed call to Back.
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
    // Comes before the `run` test because Go clears `run` for the shielded flyer while it hovers.
    if (fly) HoverStep();
    if (!run && !started) return;
    // Stays set, so a boss whose `run` is cleared by a hit still gets its bar update and death
    // check.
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
            // The retreat point is levelled with the boss so that the push back, at twice walking
            // speed, stays horizontal.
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
    // The goal keeps the boss's own height, so it turns without tilting and the distance ignores
    // height.
    const glm::vec3 goal{hero.x, position.y, hero.z};
    if (glm::distance(goal, position) > 1e-4f) transform().LookAt(goal);
    const float distance = glm::distance(position, goal);
    if (SideJumping && distance >= stopDistance) {
        SideJumpStep();
        if (!DoublePick) return;
    }
    if (distance < stopDistance) {
        SetBool("Attack", true);
        // `timeToHit` runs down only while the hero is within `stopDistance`, and stepping away
        // does not refill it here: from 1.0 he has about one second in total. `_oneTime` limits
        // the kill to two calls.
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
    // The absolute sine bounces the glider between `_height` and one unit above it; a `_timing` of
    // 1.57 gives the top.
    position.y = _height + std::abs(std::sin(_timing));
    transform().SetPosition(position);
}

// Each frame covers a fraction of the remaining distance, so the boss nears the goal without quite
// reaching it and landing is taken as within 0.1. With speed 3 at 60 frames a second the fraction
// is 0.05, or 0.1 on the way down; the clamp stops a long frame from overshooting.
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
