/*
 * Scrolls a content rect inside a view by rewriting its anchoredPosition. Drags, snap glides,
 * scrollbars and SetNormalizedPosition all end in MoveContent, which masks the axes, applies the
 * bounds and raises the event. Measure supplies screen rects in pixels and the factor back to the
 * content's own units, and nearly every method starts from it. OnUpdate advances a glide, then
 * OnLateUpdate brings the bars in step with where the content ended up.
 */
#include "platform/ui/ScrollRect.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include <glm/geometric.hpp>

#include "platform/core/Engine.h"

namespace engine {

RectTransform* ScrollRect::viewRect() const {
    if (RectTransform* set = viewport.Get()) return set;
    return GetComponent<RectTransform>();
}

// True also guarantees that content is set, so callers dereference it afterwards without a check.
// The scale is that of the content's parent, because anchoredPosition is counted in the parent's
// units: at scale 2, unitsPerPixel is 0.5 and a 40 pixel drag moves the content 20 units.
bool ScrollRect::Measure(Extent& extent) const {
    const RectTransform* contentRect = content.Get();
    const RectTransform* view = viewRect();
    if (!contentRect || !view) return false;
    const GameObject* parent = contentRect->gameObject().parent();
    const glm::vec2 scale = parent ? LayoutSpaceOf(*parent).scale : glm::vec2(1.0f);
    // A zero scale has no inverse, so the measurement fails.
    if (scale.x == 0.0f || scale.y == 0.0f) return false;
    extent = {contentRect->screenRect(), view->screenRect(), 1.0f / scale};
    return true;
}

glm::vec2 ScrollRect::normalizedPosition() const {
    Extent extent;
    if (!Measure(extent)) return glm::vec2(0.0f);
    glm::vec2 position(0.0f);
    for (int axis = 0; axis < 2; ++axis) {
        const float range = extent.content.size()[axis] - extent.view.size()[axis];
        // Content no longer than the view has no range to divide by and reports 0 on that axis.
        if (range > 0.0f)
            position[axis] = (extent.view.min[axis] - extent.content.min[axis]) / range;
    }
    return position;
}

void ScrollRect::SetNormalizedPosition(glm::vec2 position) {
    Extent extent;
    if (!Measure(extent)) return;
    glm::vec2 shift(0.0f);
    for (int axis = 0; axis < 2; ++axis) {
        const float range = extent.content.size()[axis] - extent.view.size()[axis];
        // Solves normalizedPosition for the content's start. With content 300 long, a view of 100
        // starting at 0 and position 0.5, the range is 200 and the content's start must land at
        // -100.
        shift[axis] = extent.view.min[axis] - position[axis] * range - extent.content.min[axis];
    }
    // A running glide would pull the content away again on the next update.
    gliding_ = false;
    MoveContent(content->anchoredPosition + shift * extent.unitsPerPixel);
}

void ScrollRect::MoveContent(glm::vec2 anchoredPosition) {
    RectTransform* contentRect = content.Get();
    if (!contentRect) return;
    const glm::vec2 before = contentRect->anchoredPosition;
    // Axes that don't scroll keep their old coordinate, whatever the caller asked for.
    contentRect->anchoredPosition = before + (anchoredPosition - before) * axes();
    Extent extent;
    if (!Measure(extent)) return;
    // Keep the view inside the content; content smaller than the view rests at its start.
    glm::vec2 shift(0.0f);
    for (int axis = 0; axis < 2; ++axis) {
        const Rect& c = extent.content;
        const Rect& v = extent.view;
        if (c.size()[axis] <= v.size()[axis] || c.min[axis] > v.min[axis])
            shift[axis] = v.min[axis] - c.min[axis];
        else if (c.max[axis] < v.max[axis])
            shift[axis] = v.max[axis] - c.max[axis];
    }
    contentRect->anchoredPosition += shift * extent.unitsPerPixel * axes();
    // Compared after the bounds are applied, so pushing against an edge raises nothing.
    if (contentRect->anchoredPosition != before) onValueChanged.Invoke(normalizedPosition());
}

// Works from the content's present place, so the result stays right while a glide is under way. It
// ignores the bounds; MoveContent applies them. A missing child gives the current position, which
// makes a snap to it end at once.
glm::vec2 ScrollRect::CentringPosition(int index) const {
    Extent extent;
    const GameObject* child = content ? content->gameObject().child(index) : nullptr;
    const auto* childRect = child ? child->GetComponent<RectTransform>() : nullptr;
    if (!childRect || !Measure(extent)) return content ? content->anchoredPosition : glm::vec2(0);
    const glm::vec2 shift = extent.view.center() - childRect->screenRect().center();
    return content->anchoredPosition + shift * extent.unitsPerPixel;
}

// Distance counts only along the scrolling axes. Inactive children are skipped but still counted,
// so the result fits child(index); on a tie the lower index wins, and -1 means no child qualified.
int ScrollRect::NearestChild() const {
    Extent extent;
    if (!Measure(extent)) return -1;
    int nearest = -1;
    float best = std::numeric_limits<float>::max();
    const GameObject& parent = content->gameObject();
    for (int index = 0; index < parent.childCount(); ++index) {
        const GameObject* child = parent.child(index);
        const auto* childRect = child->GetComponent<RectTransform>();
        if (!childRect || !child->activeSelf()) continue;
        const glm::vec2 offset = (childRect->screenRect().center() - extent.view.center()) * axes();
        if (glm::length(offset) < best) {
            best = glm::length(offset);
            nearest = index;
        }
    }
    return nearest;
}

// With snap on this only records the target, and OnUpdate does the moving.
void ScrollRect::SnapTo(int index) {
    snapTarget_ = index;
    gliding_ = snap;
    if (!snap) MoveContent(CentringPosition(index));
}

int ScrollRect::snappedIndex() const {
    // The target outlives its glide and is dropped when the next drag begins.
    return snapTarget_ >= 0 ? snapTarget_ : NearestChild();
}

void ScrollRect::OnBeginDrag(PointerEventData& eventData) {
    if (!content) return;
    dragging_ = true;
    gliding_ = false;
    snapTarget_ = -1;
    dragStartContent_ = content->anchoredPosition;
    // From the press, not from where the threshold was crossed: the content stays under the
    // finger.
    dragStartPointer_ = eventData.pressPosition;
}

void ScrollRect::OnDrag(PointerEventData& eventData) {
    Extent extent;
    if (!dragging_ || !Measure(extent)) return;
    // Measured from the start of the drag instead of adding up steps, so a pointer that overshoots
    // an edge must come back the same distance before the content follows.
    MoveContent(dragStartContent_ +
                (eventData.position - dragStartPointer_) * extent.unitsPerPixel);
}

void ScrollRect::OnEndDrag(PointerEventData&) {
    dragging_ = false;
    if (snap) SnapTo(NearestChild());
}

void ScrollRect::OnUpdate() {
    if (dragging_ || !gliding_ || !content) return;
    const glm::vec2 current = content->anchoredPosition;
    const glm::vec2 target = CentringPosition(snapTarget_);
    // Menus glide while the game is paused: unscaled time.
    const float step = 1.0f - std::exp(-snapSpeed * engine().time().unscaledDeltaTime());
    // Within half a unit the content is put exactly on the target, since the exponential approach
    // alone would never quite reach it. At speed 12 and 1/60 s a step covers about 18% of what
    // remains.
    const bool arrived = glm::length((target - current) * axes()) < 0.5f;
    MoveContent(arrived ? target : current + (target - current) * step);
    // Arrived, or held at the content's edge by the bounds.
    if (arrived || content->anchoredPosition == current) gliding_ = false;
}

void ScrollRect::OnLateUpdate() {
    SyncScrollbar(0);
    SyncScrollbar(1);
}

void ScrollRect::SyncScrollbar(int axis) {
    Scrollbar* bar = (axis == 0 ? horizontalScrollbar : verticalScrollbar).Get();
    Extent extent;
    if (!bar || !Measure(extent)) return;
    const float contentLength = extent.content.size()[axis];
    // Set before the value, because SetValueWithoutNotify lays out the handle from it. A view of
    // 100 over content of 400 gives 0.25.
    bar->size = contentLength > 0.0f
                    ? std::clamp(extent.view.size()[axis] / contentLength, 0.0f, 1.0f)
                    : 1.0f;
    // A value other than the one stored last frame was set from outside, so the bar leads;
    // otherwise the content does.
    if (bar->value() != syncedBars_[axis]) {
        glm::vec2 position = normalizedPosition();
        position[axis] = bar->value();
        SetNormalizedPosition(position);
    } else {
        bar->SetValueWithoutNotify(normalizedPosition()[axis]);
    }
    // Remembers this method's own write too, or it would pass for a move of the bar next frame.
    syncedBars_[axis] = bar->value();
}

}  // namespace engine
