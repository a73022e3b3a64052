/*
 * Turns a pointer position into a value from 0 to 1 and shows it through the handle's anchors.
 * Every change passes through SetValueWithoutNotify, which clamps and redraws; SetValue adds the
 * event.
 */
#include "platform/ui/Scrollbar.h"

#include <algorithm>

namespace engine {

void Scrollbar::SetValue(float value) {
    const float previous = value_;
    SetValueWithoutNotify(value);
    if (value_ != previous) onValueChanged.Invoke(value_);
}

void Scrollbar::SetValueWithoutNotify(float value) {
    value_ = std::clamp(value, 0.0f, 1.0f);
    UpdateVisuals();
}

void Scrollbar::OnCreate() {
    Selectable::OnCreate();
    UpdateVisuals();
}

void Scrollbar::FollowPointer(const PointerEventData& eventData) {
    const RectTransform* track = ParentRectOf(handleRect);
    if (!track) track = GetComponent<RectTransform>();
    if (!track) return;
    const Rect screen = track->screenRect();
    const int axis = AxisOf(direction);
    const float handleShare = std::clamp(size, 0.0f, 1.0f);
    const float travel = screen.size()[axis] * (1.0f - handleShare);
    // A handle that fills the track has nowhere to go, and the division below needs a positive
    // travel.
    if (travel <= 0.0f) return;
    const float handleLow =
        eventData.position[axis] - screen.min[axis] - screen.size()[axis] * handleShare * 0.5f;
    // On a 200 pixel track with size 0.25, travel is 150; a pointer at 100 puts the handle's low
    // edge at 75, so the fraction is 0.5.
    const float fraction = handleLow / travel;
    SetValue(IsReversed(direction) ? 1.0f - fraction : fraction);
}

void Scrollbar::UpdateVisuals() {
    RectTransform* handle = handleRect.Get();
    if (!handle) return;
    const int axis = AxisOf(direction);
    const float handleShare = std::clamp(size, 0.0f, 1.0f);
    const float position = IsReversed(direction) ? 1.0f - value_ : value_;
    handle->anchorMin[axis] = position * (1.0f - handleShare);
    handle->anchorMax[axis] = handle->anchorMin[axis] + handleShare;
}

}  // namespace engine
