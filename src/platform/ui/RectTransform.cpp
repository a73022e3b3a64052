/*
 * Works out where UI elements lie by passing a UiSpace down the parent chain. space() and
 * LayoutSpaceOf climb through each other until a root canvas or the top of the hierarchy gives a
 * starting space; Place then applies one element's anchors, pivot and scale per level on the way
 * back. Nothing is cached here, so each query walks the chain again.
 */
#include "platform/ui/RectTransform.h"

#include "platform/core/Engine.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/ExactComponent.h"

namespace engine {

Rect UiSpace::ScreenRect() const {
    const glm::vec2 a = ToScreen(rect.min);
    const glm::vec2 b = ToScreen(rect.max);
    // A negative scale mirrors the element; its screen rect stays well-formed.
    return {glm::min(a, b), glm::max(a, b)};
}

UiSpace RectTransform::Place(const UiSpace& parent) const {
    const glm::vec2 parentSize = parent.rect.size();
    const glm::vec2 anchorLow = parent.rect.min + anchorMin * parentSize;
    const glm::vec2 anchorHigh = parent.rect.min + anchorMax * parentSize;
    const glm::vec2 size = anchorHigh - anchorLow + sizeDelta;
    // Parent 0 to 200, anchors and pivot 0.5, sizeDelta 100, anchoredPosition 10: the pivot lands
    // at 110 and the rect spans 60 to 160.
    const glm::vec2 pivotPoint = anchorLow + (anchorHigh - anchorLow) * pivot + anchoredPosition;
    const glm::vec2 scale(transform().localScale());

    UiSpace placed;
    placed.rect = {pivotPoint - size * pivot, pivotPoint + size * (1.0f - pivot)};
    // Scaling about the pivot: local p lands where the parent puts pivot + scale * (p - pivot).
    placed.origin = parent.ToScreen(pivotPoint * (1.0f - scale));
    // With scale 2 under an unscaled parent at origin 0, a pivot at 110 gives origin -110: 110
    // still maps to 110, and 160 to 210.
    placed.scale = parent.scale * scale;
    return placed;
}

UiSpace RectTransform::space() const {
    const GameObject* parent = gameObject().parent();
    const Canvas* canvas = ExactComponent<Canvas>(gameObject());
    // Tested before Place, so a root canvas ignores its own anchors and size.
    if (canvas && IsRootCanvas(*canvas)) return CanvasSpace(*canvas);
    return Place(parent ? LayoutSpaceOf(*parent) : UiSpace{});
}

Rect RectTransform::rect() const {
    const UiSpace own = space();
    const glm::vec2 pivotPoint = own.rect.min + own.rect.size() * pivot;
    return {own.rect.min - pivotPoint, own.rect.max - pivotPoint};
}

glm::vec2 RectTransform::ScreenPointToLocalPoint(glm::vec2 screenPoint) const {
    const UiSpace own = space();
    return own.ToLocal(screenPoint) - (own.rect.min + own.rect.size() * pivot);
}

UiSpace LayoutSpaceOf(const GameObject& object) {
    if (const auto* rectTransform = ExactComponent<RectTransform>(object))
        return rectTransform->space();
    if (const auto* canvas = ExactComponent<Canvas>(object); canvas && IsRootCanvas(*canvas))
        return CanvasSpace(*canvas);
    if (const GameObject* parent = object.parent()) return LayoutSpaceOf(*parent);
    const Screen& screen = object.engine().screen();
    // Origin and scale keep their defaults of 0 and 1, so local units are pixels.
    return {{{0.0f, 0.0f}, {static_cast<float>(screen.width), static_cast<float>(screen.height)}}};
}

UiSpace CanvasSpace(const Canvas& canvas) {
    const float scale = canvas.scaleFactor();
    return {canvas.rootRect(), glm::vec2(0.0f), glm::vec2(scale)};
}

bool IsRootCanvas(const Canvas& canvas) {
    const GameObject* parent = canvas.gameObject().parent();
    return !parent || !parent->GetComponentInParent<Canvas>();
}

}  // namespace engine
