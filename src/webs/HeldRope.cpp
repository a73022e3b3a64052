/*
 * Makes a waiting rope glow and marks its held end. OnStart prepares one hidden knot; OnLateUpdate
 * then asks Waits about the rope's state and either tints the line and places the knot, or
 * restores what it changed. `_holding` remembers the previous frame's answer, so colours are saved
 * and restored only when the state changes.
 */
#include "webs/HeldRope.h"

#include <cmath>

#include "hero/ScreenMarker.h"
#include "platform/core/Engine.h"
#include "platform/render/Camera.h"
#include "platform/render/LineRenderer.h"
#include "platform/scene/SceneManager.h"
#include "services/PhysicsLayers.h"
#include "webs/HookRope.h"

namespace game {
namespace {

engine::Color Mix(const engine::Color& from, const engine::Color& to, float share) {
    return {from.r + (to.r - from.r) * share, from.g + (to.g - from.g) * share,
            from.b + (to.b - from.b) * share, from.a + (to.a - from.a) * share};
}

}  // namespace

void HeldRope::OnStart() {
    engine::SceneManager* scenes = engine().GetSystem<engine::SceneManager>();
    if (!knot || !scenes) return;
    if (engine::GameObject* made = scenes->Instantiate(knot, &gameObject())) {
        made->SetActive(false);
        _knot = made;
    }
}

bool HeldRope::Waits(const HookRope& rope) const {
    // The first target may be destroyed while the web holds it; the empty handle then ends the
    // wait.
    const engine::GameObject* first = rope.HittedObject_FirstShoot.Get();
    return rope.isReached_1 && !rope.isShootHooking && !rope.hideLine && first &&
           first->layer() != layers::kGrabbable && !first->CompareTag("Reward");
}

void HeldRope::OnLateUpdate() {
    const HookRope* rope = GetComponent<HookRope>();
    engine::LineRenderer* line = GetComponent<engine::LineRenderer>();
    if (!rope || !line) return;
    const bool waits = Waits(*rope);
    // Saving on later frames would store the glow itself as the line's own colour.
    if (waits && !_holding) {
        _startColor = line->startColor;
        _endColor = line->endColor;
    }
    if (!waits) {
        if (_holding) {
            line->startColor = _startColor;
            line->endColor = _endColor;
        }
        if (_knot) _knot->SetActive(false);
        _holding = false;
        return;
    }
    _holding = true;
    // Unscaled time keeps the pulse steady when the game is slowed or paused.
    const double seconds = engine().time().unscaledTime();
    // Swings between 0 and 1; at 1.6 Hz one full pulse takes 0.625 s.
    const float pulse = 0.5f + 0.5f * float(std::sin(seconds * 2.0 * 3.14159265 * pulseHertz));
    // The hand's end keeps most of the web's white; the held end glows.
    line->startColor = Mix(_startColor, heldColor, 0.35f + 0.25f * pulse);
    line->endColor = Mix(_endColor, heldColor, 0.7f + 0.3f * pulse);
    PlaceKnot(*rope, pulse);
}

void HeldRope::PlaceKnot(const HookRope& rope, float pulse) {
    engine::GameObject* made = _knot.Get();
    const engine::Camera* camera = engine::Camera::Main(engine());
    if (!made || !camera) return;
    // With `knotScreenSize` 0.05, the knot swells from 0.0425 to 0.0575 of the screen's height.
    PlaceScreenMarker(*made, *camera, rope.hitPointStart(),
                      knotScreenSize * (0.85f + 0.3f * pulse));
    made->SetActive(true);
}

}  // namespace game
