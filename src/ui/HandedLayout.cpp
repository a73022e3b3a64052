/*
 * Reads the stored hand on start and mirrors the corner controls under this object when it differs
 * from the current layout. One tree walk serves both directions: mirroring a control twice
 * restores it, so _mirrored must match what has been applied.
 */
#include "ui/HandedLayout.h"

#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/store/KeyValueStore.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "services/StoreKeys.h"

namespace game {
namespace {

bool FillsParent(const engine::RectTransform& rect) {
    return rect.anchorMin == glm::vec2(0.0f) && rect.anchorMax == glm::vec2(1.0f);
}

// Both anchors must be the same point, with x and y exactly 0 or 1; a control anchored at the
// middle of an edge does not count.
bool InCorner(const engine::RectTransform& rect) {
    auto edge = [](float anchor) { return anchor == 0.0f || anchor == 1.0f; };
    return rect.anchorMin == rect.anchorMax && edge(rect.anchorMin.x) && edge(rect.anchorMin.y);
}

engine::Text::Anchor Mirrored(engine::Text::Anchor anchor) {
    using A = engine::Text::Anchor;
    switch (anchor) {
        case A::UpperLeft:
            return A::UpperRight;
        case A::UpperRight:
            return A::UpperLeft;
        case A::MiddleLeft:
            return A::MiddleRight;
        case A::MiddleRight:
            return A::MiddleLeft;
        case A::LowerLeft:
            return A::LowerRight;
        case A::LowerRight:
            return A::LowerLeft;
        default:
            return anchor;
    }
}

// Left for right about the parent's middle; done twice, it is undone.
void Mirror(engine::RectTransform& rect) {
    // InCorner has made sure both anchors are equal, so one value serves for both. A control at
    // anchor x 1, pivot x 1 and position x -40 ends at 0, 0 and 40.
    rect.anchorMin.x = rect.anchorMax.x = 1.0f - rect.anchorMin.x;
    rect.pivot.x = 1.0f - rect.pivot.x;
    rect.anchoredPosition.x = -rect.anchoredPosition.x;
    if (auto* text = rect.gameObject().GetComponent<engine::Text>())
        text->alignment = Mirrored(text->alignment);
}

}  // namespace

void HandedLayout::OnStart() {
    SetLeftHanded(engine().store().GetInt(storeKeys::kLeftHanded, 0) == 1);
}

void HandedLayout::SetLeftHanded(bool left) {
    // Without this check a repeated call with the same value would flip the controls back.
    if (left == _mirrored) return;
    _mirrored = left;
    MirrorCorners(gameObject());
}

void HandedLayout::MirrorCorners(engine::GameObject& panel) {
    for (int i = 0; i < panel.childCount(); ++i) {
        engine::GameObject& child = *panel.child(i);
        auto* rect = child.GetComponent<engine::RectTransform>();
        if (!rect) continue;
        if (InCorner(*rect))
            Mirror(*rect);
        else if (FillsParent(*rect))
            MirrorCorners(child);
    }
}

}  // namespace game
