/*
 * Once per late update this chooses between a shot mark, a tie mark and no mark, and moves a
 * single ring to match. The pointer test and the hero's state decide whether the ring may show at
 * all, then the hero's rope decides which of the two pick methods fills a Mark. Show and Hide are
 * the two places that change the ring, and they also keep what marked() and marksTie() report in
 * step with it. The ring is created once at start and reused; if that creation fails, Show returns
 * before it records anything.
 */
#include "hero/AimCue.h"

#include <cmath>

#include <glm/geometric.hpp>

#include "flow/GameManager.h"
#include "hero/Player.h"
#include "hero/ScreenMarker.h"
#include "platform/core/Engine.h"
#include "platform/input/Pointer.h"
#include "platform/physics/Physics.h"
#include "platform/render/Camera.h"
#include "platform/scene/SceneManager.h"
#include "props/MyObject.h"
#include "services/PhysicsLayers.h"
#include "webs/HookRope.h"
#include "webs/NullRope.h"

namespace game {
namespace {

// Targets a shot reaches at any distance: enemies, decoys, civilians and what flies at the hero.
constexpr engine::LayerMask kAlwaysReached{engine::LayerMask::Of(layers::kLiveEnemyPart).value |
                                           engine::LayerMask::Of(layers::kShootableDecoy).value |
                                           engine::LayerMask::Of(layers::kCivilian).value |
                                           engine::LayerMask::Of(layers::kFlyingBomb).value |
                                           engine::LayerMask::Of(layers::kFlyingArc).value};
// Targets a shot reaches within the hero's reach: loose objects and reward pickups.
constexpr engine::LayerMask kWithinReach{engine::LayerMask::Of(layers::kGrabbable).value |
                                         engine::LayerMask::Of(layers::kReward).value};
// The furthest a tie reaches.
constexpr float kTieReach = 50.0f;

// A null object is on no layer, so callers can pass the result of a cast that hit nothing.
bool OnLayers(const engine::GameObject* object, engine::LayerMask mask) {
    return object && mask.Contains(object->layer());
}

// The middle of what a collider covers, where a ring around it belongs.
glm::vec3 MiddleOf(const engine::Collider& collider) {
    // The collider's centre is local to its object, so it goes through the transform: a centre of
    // (0, 1, 0) on an unturned, unscaled object at (3, 0, 0) gives (3, 1, 0), not the object's
    // origin.
    return collider.transform().TransformPoint(collider.center);
}

}  // namespace

void AimCue::OnStart() {
    engine::SceneManager* scenes = engine().GetSystem<engine::SceneManager>();
    if (!marker || !scenes) return;
    if (engine::GameObject* ring = scenes->Instantiate(marker)) {
        // Kept inactive until the first Show, so the ring is not seen at the place it was created.
        // Show tests both child handles before using them.
        ring->SetActive(false);
        _ring = ring;
        _pickRing = ring->Find("Pick");
        _tieRing = ring->Find("Tie");
    }
}

// A press shows the ring for as long as it lasts. Otherwise the ring stays for hoverSeconds after
// the last move: with 1.0, a move at 10.0 s shows it until just before 11.0 s. The clock is
// unscaled, so slowed game time does not stretch this.
bool AimCue::PointerShown() {
    const engine::Pointer& pointer = engine().pointer();
    const double now = engine().time().unscaledTime();
    if (pointer.position() != _lastPointer) {
        // The first position read is where the pointer already was, not a move.
        if (_lastPointer.x >= 0.0f) _lastMoved = now;
        _lastPointer = pointer.position();
    }
    return pointer.held() || pointer.pressedThisFrame() || now - _lastMoved < hoverSeconds;
}

// Two casts compete here, the hero's forgiving aim and an exact ray, and the order of the tests is
// the priority. An aimed object that is out of reach does not end the search, because the exact
// hit still gets its turn in the last test.
bool AimCue::PickShot(const Player& hero, const engine::Camera& camera, Mark& mark) const {
    const engine::Ray ray = camera.ScreenPointToRay(engine().pointer().position());
    const std::optional<AimResult> aimed = hero.TouchAim(ray);
    engine::RaycastHit exact;
    const bool hasExact = engine::Physics::Raycast(ray.origin, ray.direction, exact,
                                                   hero.maxDistanceCast, hero.key) &&
                          exact.collider;
    engine::GameObject* hit = hasExact ? &exact.collider->gameObject() : nullptr;
    const glm::vec3 from = hero.transform().position();
    // A body part right under the finger is taken before the one the aim leans to.
    if (OnLayers(hit, engine::LayerMask::Of(layers::kLiveEnemyPart))) {
        mark = {MiddleOf(*exact.collider), hit};
        return true;
    }
    // OnLayers is true only when object() is not null, which needs a collider, so the mark can
    // read the collider directly afterwards.
    if (aimed && OnLayers(aimed->object(), kAlwaysReached)) {
        mark = {MiddleOf(*aimed->collider), aimed->object()};
        return true;
    }
    if (aimed && OnLayers(aimed->object(), kWithinReach) &&
        glm::distance(from, aimed->point) <= hero.maxDistance) {
        mark = {MiddleOf(*aimed->collider), aimed->object()};
        return true;
    }
    if (OnLayers(hit, kWithinReach) && glm::distance(from, exact.point) <= hero.maxDistance) {
        mark = {MiddleOf(*exact.collider), hit};
        return true;
    }
    return false;
}

// Unlike a shot, a tie goes to the exact surface point under the pointer, so the mark keeps the
// hit point and not the collider's middle. The cast itself has no length limit; reach is measured
// from the hero, and a point exactly 50 away still counts.
bool AimCue::PickTie(const Player& hero, const engine::Camera& camera, Mark& mark) const {
    const engine::Ray ray = camera.ScreenPointToRay(engine().pointer().position());
    engine::RaycastHit exact;
    if (!engine::Physics::Raycast(ray.origin, ray.direction, exact, engine::Physics::kInfinity,
                                  hero.ignore) ||
        !exact.collider)
        return false;
    engine::GameObject& hit = exact.collider->gameObject();
    if (hit.CompareTag("Reward") ||
        glm::distance(hero.transform().position(), exact.point) > kTieReach)
        return false;
    // The web's own first target is no second end.
    const HookRope* rope = hero._hookRope.Get();
    if (rope && rope->HittedObject_FirstShoot.Get() == &hit) return false;
    mark = {exact.point, &hit};
    return true;
}

void AimCue::OnLateUpdate() {
    const Player* hero = Player::Instance.Get();
    const GameManager* manager = GameManager::Instance.Get();
    const engine::Camera* camera =
        hero && hero->_cam ? hero->_cam->GetComponent<engine::Camera>() : nullptr;
    // Called before the test below, not inside it, so the pointer is also followed on frames that
    // hide the ring. Otherwise an old move would be timed as new once the ring may show again.
    const bool shown = PointerShown();
    // The null tests come first, since the later terms read through these pointers.
    if (!hero || !camera || !manager || !manager->start || !hero->gameStarted || hero->die ||
        hero->win || hero->jump || hero->_inCarne || hero->_dontShoot || hero->_nullRope ||
        hero->_objectHold || hero->RewardPickedUp || !shown ||
        hero->InTopLeftCorner(engine().pointer().position())) {
        Hide();
        return;
    }
    const HookRope* rope = hero->_hookRope.Get();
    const bool held = rope && rope->isReached_1 && !rope->isShootHooking;
    Mark mark;
    // A web on its way to its first target takes no new aim until it arrives.
    const bool found =
        held ? PickTie(*hero, *camera, mark) : !rope && PickShot(*hero, *camera, mark);
    if (!found) {
        Hide();
        return;
    }
    Show(mark, *camera, held, engine().pointer().held());
}

void AimCue::Show(const Mark& mark, const engine::Camera& camera, bool tie, bool pressing) {
    engine::GameObject* ring = _ring.Get();
    if (!ring) return;
    // It breathes while it waits and closes in on a press.
    const double seconds = engine().time().unscaledTime();
    // The factor swings between 0.92 and 1.08, one and a half times a second. With screenSize
    // 0.075 the ring spans about 0.069 to 0.081 of the screen's height, and 0.06 while pressed.
    const float breath =
        pressing ? 0.8f : 1.0f + 0.08f * float(std::sin(seconds * 2.0 * 3.14159265 * 1.5));
    PlaceScreenMarker(*ring, camera, mark.point, screenSize * breath);
    if (_pickRing) _pickRing->SetActive(!tie);
    if (_tieRing) _tieRing->SetActive(tie);
    // Switched on only after it is placed and the right child is chosen, so it does not appear at
    // the previous mark.
    ring->SetActive(true);
    _marked = mark.object;
    _tie = tie;
}

// Calling this repeatedly is harmless, and OnLateUpdate does so on each frame without a mark.
void AimCue::Hide() {
    if (engine::GameObject* ring = _ring.Get()) ring->SetActive(false);
    _marked = nullptr;
    _tie = false;
}

}  // namespace game
