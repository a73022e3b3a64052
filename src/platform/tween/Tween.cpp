/*
 * Turns requests to animate a value or a transform into the begin and apply callbacks that
 * TweenSystem runs, and wraps the resulting id in a handle. Value tweens fix both ends at the
 * call; transform tweens read their start in begin. Nothing is applied during the call itself, so
 * the caller can still chain settings before the first step.
 */
#include "platform/tween/Tween.h"

#include <memory>

#include "platform/core/Engine.h"
#include "platform/math/Interpolation.h"

namespace engine {

namespace {

TweenHandle Start(Component& owner, float duration, std::function<void()> begin,
                  std::function<bool(float)> apply) {
    TweenSystem* system = TweenSystem::Of(owner.engine());
    if (!system) return {};
    return {system, system->Start(owner, duration, std::move(begin), std::move(apply))};
}

template <class T, class Setter>
TweenHandle StartValue(Component& owner, const T& from, const T& to, float duration,
                       Setter onValue) {
    // Both ends are captured by copy, since the references may not outlive the call. The callback
    // never reports a lost target, so the tween ends by reaching an end, by a kill or with its
    // owner.
    return Start(owner, duration, nullptr,
                 [from, to, onValue = std::move(onValue)](float progress) {
                     if (onValue) onValue(LerpUnclamped(from, to, progress));
                     return true;
                 });
}

// A tween of one transform value of `target`, read at the start and written at every step.
template <class Get, class Set>
TweenHandle StartTransform(Component& owner, GameObject& target, const glm::vec3& to,
                           float duration, Get get, Set set) {
    // Shared because begin writes the start value and apply, a separate closure, reads it later.
    auto from = std::make_shared<glm::vec3>();
    Handle<GameObject> object(&target);
    return Start(
        owner, duration,
        [object, from, get] {
            if (object) *from = get(object->transform());
        },
        [object, from, to, set](float progress) {
            // A destroyed target ends the tween before the start value is read, which begin does
            // not fill in if the object was already gone.
            if (!object) return false;
            set(object->transform(), LerpUnclamped(*from, to, progress));
            return true;
        });
}

}  // namespace

TweenHandle TweenValue(Component& owner, float from, float to, float duration,
                       std::function<void(float)> onValue) {
    return StartValue(owner, from, to, duration, std::move(onValue));
}

TweenHandle TweenValue(Component& owner, const glm::vec3& from, const glm::vec3& to, float duration,
                       std::function<void(const glm::vec3&)> onValue) {
    return StartValue(owner, from, to, duration, std::move(onValue));
}

TweenHandle TweenValue(Component& owner, const Color& from, const Color& to, float duration,
                       std::function<void(const Color&)> onValue) {
    return StartValue(owner, from, to, duration, std::move(onValue));
}

TweenHandle TweenMove(Component& owner, GameObject& target, const glm::vec3& to, float duration) {
    return StartTransform(
        owner, target, to, duration, [](const Transform& t) { return t.position(); },
        [](Transform& t, const glm::vec3& value) { t.SetPosition(value); });
}

TweenHandle TweenLocalMove(Component& owner, GameObject& target, const glm::vec3& to,
                           float duration) {
    return StartTransform(
        owner, target, to, duration, [](const Transform& t) { return t.localPosition(); },
        [](Transform& t, const glm::vec3& value) { t.SetLocalPosition(value); });
}

// The x coordinate travels in a vector to fit the shared helper: from x = 2 to 10 at eased
// progress 0.25 it gives (4, 0, 0), and the setter takes just the 4.
TweenHandle TweenLocalMoveX(Component& owner, GameObject& target, float to, float duration) {
    // Only x moves: y and z are written back as they stand at every step.
    return StartTransform(
        owner, target, glm::vec3(to, 0, 0), duration,
        [](const Transform& t) { return glm::vec3(t.localPosition().x, 0, 0); },
        [](Transform& t, const glm::vec3& value) {
            t.SetLocalPosition({value.x, t.localPosition().y, t.localPosition().z});
        });
}

TweenHandle TweenScale(Component& owner, GameObject& target, const glm::vec3& to, float duration) {
    return StartTransform(
        owner, target, to, duration, [](const Transform& t) { return t.localScale(); },
        [](Transform& t, const glm::vec3& value) { t.SetLocalScale(value); });
}

TweenHandle DelayedCall(Component& owner, float delay, std::function<void()> callback) {
    // A zero duration gives progress 1 on the first step after the delay, so the tween completes
    // at once; with no apply, the easing has no effect. Without a TweenSystem the callback never
    // runs.
    TweenHandle handle = Start(owner, 0.0f, nullptr, nullptr);
    handle.SetDelay(delay).SetEase(Ease::Linear).OnComplete(std::move(callback));
    return handle;
}

}  // namespace engine
