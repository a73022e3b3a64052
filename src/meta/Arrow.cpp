/*
 * Turns elapsed time into a sweep there and back, from which both the multiplier and the arrow's
 * position follow.
 */
#include "meta/Arrow.h"

#include <algorithm>
#include <cmath>

#include "platform/core/Engine.h"
#include "platform/ui/RectTransform.h"

namespace game {

void Arrow::OnUpdate() {
    if (!swinging || multipliers.empty() || swingSeconds <= 0.0f) return;
    phase_ = std::fmod(phase_ + engine().time().deltaTime() / swingSeconds, 2.0f);
    const float across = phase_ <= 1.0f ? phase_ : 2.0f - phase_;  // 0 left, 1 right
    const int zones = static_cast<int>(multipliers.size());
    // Halfway across five zones, 2.5 truncates to index 2; the clamp handles the right end, which
    // gives 5.
    angel = multipliers[static_cast<std::size_t>(
        std::clamp(static_cast<int>(across * static_cast<float>(zones)), 0, zones - 1))];
    if (auto* rect = GetComponent<engine::RectTransform>())
        rect->anchoredPosition.x = (across - 0.5f) * barWidth;
}

}  // namespace game
