/*
 * Moves and shrinks the versus bars frame by frame. OnStart notes where the bars rest and pushes
 * them outwards, OnUpdate eases them back, and once Hide has set _destroy it shrinks them instead.
 * LevelStart books both Hide and the panel's removal.
 */
#include "ui/VsBar.h"

#include <algorithm>

#include "platform/core/Engine.h"
#include "platform/store/KeyValueStore.h"

namespace game {

namespace {

// How far the bars start out, as a multiple of their rest positions, and how fast they move.
constexpr float kOffScreen = 5.0f;
constexpr float kSpeed = 5.0f;

}  // namespace

void VsBar::OnStart() {
    if (leftBar) {
        _leftPoint = leftBar->anchoredPosition;
        // A bar resting at x = -200 starts at -1000; the rest position must be read before this
        // line overwrites it.
        leftBar->anchoredPosition = kOffScreen * _leftPoint;
    }
    if (rightBar) {
        _rightPoint = rightBar->anchoredPosition;
        rightBar->anchoredPosition = kOffScreen * _rightPoint;
    }
}

void VsBar::OnUpdate() {
    const float dt = engine().time().deltaTime();
    // A 0.02 s frame gives 0.1, a tenth of the remaining way; the clamp stops a long frame from
    // overshooting.
    const float step = std::clamp(dt * kSpeed, 0.0f, 1.0f);
    if (!_destroy) {
        if (leftBar) leftBar->anchoredPosition += (_leftPoint - leftBar->anchoredPosition) * step;
        if (rightBar)
            rightBar->anchoredPosition += (_rightPoint - rightBar->anchoredPosition) * step;
        return;
    }
    for (const auto& bar : {leftBar, rightBar}) {
        if (!bar) continue;
        engine::Transform& transform = bar->gameObject().transform();
        const glm::vec3 scale = transform.localScale();
        transform.SetLocalScale({scale.x * (1.0f - step), scale.y * (1.0f - step), 0.0f});
    }
    if (vsBar) {
        engine::Transform& transform = vsBar->gameObject().transform();
        transform.SetLocalScale(glm::max(transform.localScale() - glm::vec3(kSpeed * dt), 0.0f));
    }
}

void VsBar::LevelStart() {
    engine().Destroy(gameObject(), 3.0f);
    const int skin = engine().store().GetInt("Skin Selected 10", 0);
    // An index outside playerSkins leaves the icon as it is.
    if (playerIcon && skin >= 0 && skin < static_cast<int>(playerSkins.size()))
        playerIcon->sprite = playerSkins[static_cast<size_t>(skin)];
    Invoke("Hide", 2.0f);
}

}  // namespace game
