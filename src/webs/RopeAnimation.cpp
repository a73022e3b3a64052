/*
 * Draws a line between two ends, in one of three shapes. Each update refreshes `_point1`,
 * `_point2` and the skin's material, and the late update then redraws every point from them.
 * `second` wins over a set `tip3`, and with neither the first shot is drawn. The swing lives in
 * `_spring` and the dip in `hieght` and `_oneWave`, so both carry over from frame to frame.
 */
#include "webs/RopeAnimation.h"

#include <algorithm>
#include <cmath>

#include <glm/geometric.hpp>
#include <glm/gtc/constants.hpp>

#include "flow/GameManager.h"
#include "platform/core/Engine.h"
#include "platform/log/Log.h"
#include "platform/math/Interpolation.h"
#include "platform/render/LineRenderer.h"
#include "platform/store/KeyValueStore.h"
#include "ui/UI.h"
#include "webs/Rope.h"

namespace game {

namespace {

constexpr glm::vec3 kUp{0.0f, 1.0f, 0.0f};
constexpr glm::vec3 kDown{0.0f, -1.0f, 0.0f};
constexpr glm::vec3 kBack{0.0f, 0.0f, -1.0f};
// The small hump near the hand: a sine until it first reaches its top, then a slope to nothing.
constexpr float kBumpTop = 0.028f;
// In units per second: at 4.0 the way down to -0.5 takes about an eighth of a second, and the way
// back as long.
constexpr float kDipSpeed = 4.0f;
constexpr float kDipDepth = -0.5f;

glm::vec3 Position(const engine::Handle<engine::GameObject>& object, const glm::vec3& fallback) {
    return object ? object->transform().position() : fallback;
}

}  // namespace

// The drawing loops divide by this count, so it must not be zero.
int RopeAnimation::Segments() const {
    return std::max(quality, 1);
}

void RopeAnimation::OnStart() {
    _rope = GetComponent<Rope>();
    _line = GetComponent<engine::LineRenderer>();
    _spring = Spring{};
    // Resting at zero lets the swing die out into a straight line.
    _spring.SetTarget(0.0f);
    if (_line) _line->useWorldSpace = true;
    _manager = GameManager::Instance;
    if (quality < 1)
        engine::Log::Warning("{}: a rope line of {} segments draws one", gameObject().name(),
                             quality);
    ApplySkin();
}

void RopeAnimation::OnUpdate() {
    const Rope* rope = _rope.Get();
    // Each end is taken from its tip, else from the rope's object, else it stays where it was last
    // drawn.
    _point1 = Position(
        tip2, rope && rope->ropePoint1 ? rope->ropePoint1->transform().position() : _point1);
    _point2 = Position(
        tip1, rope && rope->ropePoint2 ? rope->ropePoint2->transform().position() : _point2);
    ApplySkin();
}

void RopeAnimation::OnLateUpdate() {
    if (!_line) return;
    if (second) {
        DrawSecondShot();
    } else if (!tip3) {
        DrawFirstShot();
    } else {
        DrawCrane();
    }
}

void RopeAnimation::DrawFirstShot() {
    const int n = Segments();
    // An empty line marks a new shot, which gets one kick. This has to be read before the next
    // call, which leaves at least two points in the line.
    if (_line->positionCount() == 0) _spring.SetVelocity(velocity);
    _line->SetPositionCount(n + 1);
    const glm::vec3 span = _point2 - _point1;
    // A zero span cannot be normalised, so a fixed diagonal stands in when both ends coincide.
    const glm::vec3 dir = glm::length(span) > 0.0f ? glm::normalize(span) : glm::vec3(1.0f);
    // Looking straight up or down, the world's up says nothing about the sides.
    const bool vertical = std::abs(glm::dot(glm::normalize(dir), kUp)) > 0.999f;
    const glm::vec3 side =
        engine::LookRotation(dir, vertical ? glm::vec3(0.0f, 0.0f, 1.0f) : kUp) * kDown;
    _spring.SetStrength(strength);
    _spring.SetDamper(damper);
    _spring.Update(engine().time().deltaTime());
    // Only the sign of `waveCount` matters: it picks the side of the swing, and 3 draws the same
    // as 1. The shape along the line comes from `effectCurve`.
    const float sign = waveCount < 0.0f ? -1.0f : 1.0f;
    bool sloping = false;
    for (int i = 0; i <= n; ++i) {
        const float t = static_cast<float>(i) / static_cast<float>(n);
        const float offset = waveHeight * sign * _spring.Value() * effectCurve.Evaluate(t);
        // Counted in points, not in length. Point 4 gives 0.02796, just under the top; point 5
        // gives 0.0299 and starts the slope at 0.028 - 0.0025 = 0.0255. The slope reaches zero at
        // point 56.
        float bump = std::sin(0.3f * static_cast<float>(i)) * 0.03f;
        if (!sloping && bump >= kBumpTop) sloping = true;
        if (sloping) bump = std::max(0.0f, kBumpTop - 0.0005f * static_cast<float>(i));
        _line->SetPosition(i, _point1 + span * t + side * offset / 1.5f + kUp * bump);
    }
}

void RopeAnimation::DrawSecondShot() {
    const float step = kDipSpeed * engine().time().deltaTime();
    // The dip plays once: down until it passes `kDipDepth`, then up to zero, where it stays while
    // `_oneWave` is set. With frames of 0.02 s a step is 0.08, so it turns at -0.56.
    if (!_oneWave) {
        hieght -= step;
        if (hieght <= kDipDepth) _oneWave = true;
    } else {
        hieght = std::min(0.0f, hieght + step);
    }
    const int n = Segments();
    _line->SetPositionCount(n + 1);
    const glm::vec3 span = _point2 - _point1;
    const glm::vec3 dir = glm::length(span) > 0.0f ? glm::normalize(span) : glm::vec3(1.0f);
    for (int i = 0; i <= n; ++i) {
        const float t = static_cast<float>(i) / static_cast<float>(n);
        _line->SetPosition(i,
                           _point1 + span * t + (dir + kBack) * hieght * secondShoot.Evaluate(t));
    }
}

// Needs `tip3`, which the late update has checked. The ends are read again here, so they match
// where the tips stand at drawing time.
void RopeAnimation::DrawCrane() {
    // No first-end blob: the drawn first end stands in, as in the frame step.
    const glm::vec3 first = Position(tip2, _point1);
    const glm::vec3 over = tip3->transform().position();
    const glm::vec3 last = Position(tip1, _point2);
    _line->SetPositionCount(3);
    _line->SetPosition(0, first);
    _line->SetPosition(1, over);
    _line->SetPosition(2, last);
    if (test1) test1->transform().SetPosition(last);
    if (test2) test2->transform().SetPosition(first);
    if (test3) test3->transform().SetPosition(over);
}

// The line wears the web material of the worn skin, looked up only when that skin changes.
void RopeAnimation::ApplySkin() {
    const UI* ui = UI::Instance.Get();
    // Leaving before `skin_` is written means the lookup is tried again on the next update.
    if (!_line || !ui || ui->webEnemy.empty()) return;
    const int worn = engine().store().GetInt(_skinSelectedString, 0);
    if (worn == skin_) return;
    // Recorded before the check below, so a skin without a material warns once and not on every
    // update.
    skin_ = worn;
    if (worn < 0 || worn >= static_cast<int>(ui->webEnemy.size()) || !ui->webEnemy[worn]) {
        engine::Log::Warning("{}: no web material for skin {}; the line keeps its own",
                             gameObject().name(), worn);
        return;
    }
    _line->SetMaterials({ui->webEnemy[worn]});
}

}  // namespace game
