/*
 * Grows the object towards its authored scale, linearly or eased, until OnUpdate snaps it there
 * and sets _scale, which stops further work until the next enable.
 */
#include "ui/ScaleAnimation.h"

#include <algorithm>
#include <cmath>

#include "platform/core/Engine.h"
#include "platform/math/Interpolation.h"

namespace game {

void ScaleAnimation::OnCreate() {
    // Must be read before OnEnable and OnStart shrink the object, or the small scale would become
    // the target.
    _originalScale = transform().localScale();
}

void ScaleAnimation::OnEnable() {
    _scale = false;
    transform().SetLocalScale(glm::vec3(0.2f));
}

void ScaleAnimation::OnStart() {
    transform().SetLocalScale(glm::vec3(0.0f));
}

void ScaleAnimation::OnUpdate() {
    if (_scale) return;
    engine::Transform& own = transform();
    const engine::Time& time = engine().time();
    if (linear) {
        // Scaled time: unlike the eased way, this one stands still while the game is paused.
        own.SetLocalScale(own.localScale() + glm::vec3(scaleSpeed * time.deltaTime()));
    } else {
        own.SetLocalScale(
            engine::Lerp(own.localScale(), _originalScale, scaleSpeed * time.unscaledDeltaTime()));
    }
    // The eased approach only nears the target: within a thousandth of it, it has arrived.
    const glm::vec3 scale = own.localScale();
    const float arrived = 0.001f * std::max(1.0f, std::abs(_originalScale.x));
    // Only x is compared with the target; the snap then sets y and z and removes any overshoot.
    if (scale.x >= _originalScale.x - arrived || scale.x < 0.0f || scale.y < 0.0f ||
        scale.z < 0.0f) {
        own.SetLocalScale(_originalScale);
        _scale = true;
    }
}

}  // namespace game
