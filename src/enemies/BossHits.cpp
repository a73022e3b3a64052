// The boss: webs and hits, landing and death.
#include "enemies/Boss.h"

#include <algorithm>
#include <glm/gtc/quaternion.hpp>

#include "daily/DailyChallengesHandler.h"
#include "enemies/Effects.h"
#include "enemies/EnemyPart.h"
#include "feedback/HapticFeedback.h"
#include "feedback/SoundManager.h"
#include "hero/GameFeel.h"
#include "hero/Player.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Rigidbody.h"
#include "platform/physics/SpringJoint.h"
#include "platform/render/Renderer.h"
#include "platform/scene/SceneManager.h"
#include "platform/store/KeyValueStore.h"
#include "weapons/ShootElectroBalls.h"
#include "webs/WebWall.h"

namespace game {

// A glider branches off before the `run` test, so webs hurt it even while it is not running. Other
// bosses ignore webs until `run` is set, which includes the second after GetHit.
void Boss::Stuck(const std::string& part) {
    if (GameFeel* feel = GameFeel::Instance.Get()) feel->Shake(0.05f, 0.25f);
    if (glider) {
        GliderGetHit(part);
        return;
    }
    if (!run) return;
    PlaySound(clip::BossShout);
    // A web on a dizzy boss pins it and then goes on to the usual damage or stun.
    if (_dizzy) PinToWall();
    if (!Redesigned()) {
        // Back ends this stun, since OnUpdate counts `stuckTimer` down only for the redesigned
        // brute.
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
            // The part's name doubles as the animator flag, so Back has to clear the same names.
            // From 30 health, ten head webs are enough to kill, against thirty on the hips or
            // legs.
            SetBool(part.c_str(), true);
            stuckTimer = kStunSeconds;
            health -= damage;
            _stuck = true;
        }
    } else if (part == bodyParts::kBossHead || part == bodyParts::kBossHips ||
               part == bodyParts::kBossLeg) {
        // The redesigned brute loses no health to webs: it is stunned, and RunStep pushes it
        // towards `backPos` until the timer in OnUpdate runs out.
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
    // Stops the chase and makes Stuck ignore webs until StopHit sets `run` again a second later.
    run = false;
    HapticFeedback::PlayImproved(HapticType::MediumImpact);
    // An ordinary boss loses 4, so eight hits use up 30 health. The redesigned brute loses it only
    // to a web ball while its speed is zero, which is more than its 1 health; any other hit just
    // stuns it.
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
    // The fourth hit makes the boss dizzy. Restarting from 2 rather than 0 means two more hits,
    // counting 3 and then 4, reach Dizzy again.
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
    // A call while already dizzy neither restarts nor lengthens the four seconds.
    if (_dizzy) return;
    _dizzy = true;
    SetBool("Dizzy", true);
    Invoke("Back", 4.0f);
}

// Ends stun and dizziness together but leaves `stuckInWall` alone, so a pinned boss stays pinned.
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
    // Without a root body or a web template the boss is still pinned, only with no web to see.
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
    // A running animator would keep writing its pose over what the springs do.
    if (_anim) _anim->SetEnabled(false);
    const auto spring = [this](int index, const engine::Handle<engine::Rigidbody>& wall) {
        // A ragdoll with too few bodies, or a missing wall point, leaves out that spring and keeps
        // the other.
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
    // The springs can pull the limbs only once the bodies stop being kinematic, and non-trigger
    // colliders let them bump into the scenery.
    for (const auto& body : ragDoll) {
        if (!body) continue;
        body->isKinematic = false;
        for (engine::Collider* collider : body->gameObject().GetComponents<engine::Collider>())
            collider->isTrigger = false;
    }
}

// ---- landing and death --------------------------------------------------------------------------

void Boss::GetDown() {
    // Only turns the hover into a descent; the chase resumes when HoverStep comes within 0.1 of
    // the starting point and calls StartWalking.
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
    HapticFeedback::PlayImproved(HapticType::HeavyImpact);
    // A boss beaten again on a revisit of its world does not count.
    if (engine().store().GetInt("Visit") == 0)
        DailyChallengesHandler::Report(DailyChallengeType::BossKill, 1);
    if (redesigned && bossFinishText) bossFinishText->SetActive(false);
    // OnUpdate sees this at the start of a later frame and disables the component, so its health
    // test is not reached again.
    killed = true;
    if (GameFeel* feel = GameFeel::Instance.Get()) feel->Kill(true);
    ShowSlider(false);
    gameObject().SetParent(nullptr);
    // With both animators off, physics alone moves the falling body.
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
        // A body that carries the main mesh is passed over because its materials already have the
        // colour.
        if (engine::Renderer* renderer = body->GetComponent<engine::Renderer>();
            renderer != mesh.Get())
            recolour(renderer);
        body->useGravity = true;
        body->isKinematic = false;
        for (engine::Collider* collider : body->gameObject().GetComponents<engine::Collider>())
            collider->isTrigger = false;
    }
}

}  // namespace game
