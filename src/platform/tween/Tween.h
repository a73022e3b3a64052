#pragma once

#include <functional>

#include <glm/glm.hpp>

#include "platform/core/Color.h"
#include "platform/tween/TweenHandle.h"

namespace engine {

class Component;
class GameObject;

// Starting tweens. Every tween belongs to the component that starts it (`owner`) and dies with
// it; a tween of an object's transform also ends when that object is destroyed. The default
// easing is OutQuad. Without a TweenSystem in the engine these log an error and return an empty
// handle.

// Numbers, vectors and colours from one value to another, handed to `onValue` at every step.
TweenHandle TweenValue(Component& owner, float from, float to, float duration,
                       std::function<void(float)> onValue);
TweenHandle TweenValue(Component& owner, const glm::vec3& from, const glm::vec3& to, float duration,
                       std::function<void(const glm::vec3&)> onValue);
TweenHandle TweenValue(Component& owner, const Color& from, const Color& to, float duration,
                       std::function<void(const Color&)> onValue);

// Transforms, from where they stand when the tween starts (after its delay).
TweenHandle TweenMove(Component& owner, GameObject& target, const glm::vec3& to, float duration);
TweenHandle TweenLocalMove(Component& owner, GameObject& target, const glm::vec3& to,
                           float duration);
TweenHandle TweenLocalMoveX(Component& owner, GameObject& target, float to, float duration);
TweenHandle TweenScale(Component& owner, GameObject& target, const glm::vec3& to, float duration);

// Calls `callback` once after `delay` seconds.
TweenHandle DelayedCall(Component& owner, float delay, std::function<void()> callback);

}  // namespace engine
