/*
 * Takes a civilian from hanging still, through its fall or drift, to being fixed to a wall or
 * lost. Fall frees the main body and soon makes the civilian catchable; Get pays the reward and
 * has FixToWall look for a wall. Only a wall found sets `saved`, which stops the movement in
 * OnFixedUpdate and lets OnUpdate watch the distance to `_wallPoint`, to show the web and bring
 * the body to rest.
 */
#include "people/PeopleFall.h"

#include "daily/DailyChallengesHandler.h"
#include "hero/Player.h"
#include "meta/CoinAnimation.h"
#include "meta/Wallet.h"
#include "platform/animation/Animator.h"
#include "platform/core/Engine.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Physics.h"
#include "platform/physics/RaycastHit.h"
#include "platform/physics/Rigidbody.h"
#include "platform/physics/SpringJoint.h"
#include "platform/scene/SceneManager.h"
#include "ui/UI.h"

namespace game {

namespace {

glm::vec3 HeroForward() {
    const Player* hero = Player::Instance.Get();
    return hero ? hero->transform().forward() : glm::vec3(0.0f, 0.0f, 1.0f);
}

}  // namespace

void PeopleFall::OnCreate() {
    if (!_rb) _rb = GetComponent<engine::Rigidbody>();
    if (!_anim) _anim = gameObject().GetComponentInChildren<engine::Animator>();
}

void PeopleFall::OnStart() {
    // Its up axis points down: it hangs head first, its back to the hero.
    transform().Rotate({0.0f, 180.0f, 180.0f});
    hold = false;
    Ragdoll(true, true);
    if (falling) Fall();
}

void PeopleFall::Ragdoll(bool held, bool gravity) {
    // Held, the body follows the civilian and only feels what touches it.
    for (const auto& body : ragdoll) {
        if (!body) continue;
        body->mass = 1.0f;
        body->isKinematic = held;
        body->useGravity = gravity;
        if (engine::Collider* collider = body->GetComponent<engine::Collider>())
            collider->isTrigger = held;
    }
}

void PeopleFall::Fall() {
    if (_rb) {
        _rb->isKinematic = false;
        // A drifting civilian floats up past the falling hero: gravity would hold it back.
        if (falling) _rb->useGravity = false;
    }
    hold = true;
    // GirlPoint refuses a web until this sets `getHit`.
    Invoke("Catchable", kCatchableAfter);
    if (_anim) _anim->SetBool("Fall", true);
}

void PeopleFall::OnFixedUpdate() {
    if (saved || !_rb) return;
    const float step = engine().time().fixedDeltaTime();
    // Cheering, a civilian who fell tumbles at random.
    if (!falling && _anim && _anim->GetCurrentAnimatorStateInfo(0).IsName("Happy"))
        _rb->angularVelocity = glm::vec3(engine().random().Value() * rotateSpeed * step);
    // Before Fall the main body may still be held, and then nothing moves it.
    if (_rb->isKinematic) return;
    // Scaled by the fixed step to 4 units a second when drifting and 1 otherwise: 0.08 and 0.02
    // for a step of 0.02 s.
    const glm::vec3 drift =
        falling ? -4.0f * step * transform().up() : -step * transform().forward();
    transform().Translate(drift);
}

void PeopleFall::OnUpdate() {
    const engine::Rigidbody* root = Root();
    // Measured at the ragdoll's root, which can move away from this object once the ragdoll is
    // loose.
    const float height = root ? root->transform().position().y : transform().position().y;
    if (falling && height > kLostAbove) {
        // It got away: the level ends with the coins saved so far.
        if (!saved) {
            if (Player* hero = Player::Instance.Get()) hero->RealWin();
        }
        engine().Destroy(gameObject());
        return;
    }
    // `_lost` lets this end the level once, though the body stays below the limit in later frames.
    if (!falling && saved && height < kLostBelow && !_lost) {
        _lost = true;
        if (Player* hero = Player::Instance.Get()) hero->RealWin();
    }
    // The web is a child of the swinging body, so its rotation is put back to the wall's every
    // frame.
    if (_wallWeb) _wallWeb->transform().SetRotation(_webRotation);
    if (!saved || !_wallPoint || !root) return;
    const float distance =
        glm::distance(root->transform().position(), _wallPoint->transform().position());
    // At 1.2 from the wall point the web shows but the body still swings; at 0.25 it is also held
    // still.
    if (distance < kWebWithin && !_stoped && _makeWeb) MakeWallWeb();
    if (distance < kRestWithin) Ragdoll(true, true);
}

void PeopleFall::MakeWallWeb() {
    // Set before the checks, so there is one attempt even if no web can be made.
    _stoped = true;
    engine::SceneManager* scenes = engine().GetSystem<engine::SceneManager>();
    engine::Rigidbody* root = Root();
    if (!scenes || !web || !root) return;
    const glm::vec3 at = root->transform().position() - HeroForward() / 5.0f;
    _webRotation = _wallPoint->transform().rotation();
    _wallWeb = scenes->Instantiate(web, at, _webRotation, &root->gameObject());
}

// The parameter hides the member `web`, the template, inside this method. Nothing here stops a
// second payment; GirlPoint's `_oneTime` lets one call through.
void PeopleFall::Get(bool web) {
    _makeWeb = web;
    // A drifting civilian keeps the mask it was given; others look for a wall on the default
    // layer.
    if (!falling) mask = engine::LayerMask::Of(layers::kDefault);
    FixToWall();
    // Paid even when no wall holds it.
    Wallet::CreditCoins(engine().store(), kReward, Wallet::Counter::Shift);
    DailyChallengesHandler::Report(DailyChallengeType::Money, kReward);
    if (CoinAnimation* burst = CoinAnimation::Instance.Get()) burst->GetCoin();
    Invoke("HideCoinsAnimation", 1.0f);
}

void PeopleFall::HideCoinsAnimation() {
    if (const UI* ui = UI::Instance.Get(); ui && ui->coinsAnimation)
        ui->coinsAnimation->SetActive(false);
}

void PeopleFall::FixToWall() {
    if (Player* hero = Player::Instance.Get()) hero->RemoveShoot();
    engine::RaycastHit hit;
    // Without a wall, `saved` stays false and the civilian moves on, so a drifting one can still
    // get away and end the level.
    if (!engine::Physics::Raycast(transform().position(), HeroForward(), hit,
                                  engine::Physics::kInfinity, mask) ||
        !hit.collider)
        return;
    engine::GameObject& wall = hit.collider->gameObject();
    engine::GameObject& point = wall.scene().CreateObject("Wall Point", &wall);
    point.transform().SetPosition(hit.point);
    // Faces out of the wall along its normal; the wall web later takes this rotation.
    point.transform().LookAt(hit.point + hit.normal);
    _wallPoint = &point;

    Ragdoll(false, true);
    if (falling) gameObject().SetParent(&wall);
    // Must come after the ragdoll is released, which would free this body again if it is one of
    // the ragdoll's.
    if (_rb) _rb->isKinematic = true;

    // With no separate root the main body, just made kinematic, is what remains, and a spring
    // could not pull it.
    if (engine::Rigidbody* root = Root(); root && root != _rb.Get()) {
        engine::Rigidbody& anchor = point.AddComponent<engine::Rigidbody>();
        anchor.isKinematic = true;
        engine::SpringJoint& spring = root->gameObject().AddComponent<engine::SpringJoint>();
        spring.connectedBody = &anchor;
        spring.autoConfigureConnectedAnchor = false;
        spring.connectedAnchor = glm::vec3(0.0f);
        // Draws the root to within a hundredth of a unit of the wall point, well inside
        // kRestWithin.
        spring.maxDistance = 0.01f;
        spring.minDistance = 0.005f;
        spring.spring = 70.0f;
        spring.damper = 7.0f;
        spring.massScale = 4.5f;
        spring.enableCollision = true;
    }
    saved = true;
    // A live animator would go on posing the limbs against the loose ragdoll.
    if (_anim) engine().Destroy(*_anim);
}

// Falls back to the main body when the ragdoll is empty or its first entry is unset; the result
// can still be null, so callers check it.
engine::Rigidbody* PeopleFall::Root() const {
    return !ragdoll.empty() && ragdoll.front() ? ragdoll.front().Get() : _rb.Get();
}

}  // namespace game
