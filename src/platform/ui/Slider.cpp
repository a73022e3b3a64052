/*
 * Maps a pointer position to a value between two limits and places the fill and handle by their
 * anchors. Pointer input goes through SetNormalizedValue and SetValue to SetValueWithoutNotify,
 * which constrains the value and redraws.
 */
#include "platform/ui/Slider.h"

#include <algorithm>
#include <cmath>

namespace engine {

float Slider::Constrained(float value) const {
    // The limits may be given in descending order, while std::clamp needs low first.
    const float low = std::min(minValue, maxValue);
    const float high = std::max(minValue, maxValue);
    value = std::clamp(value, low, high);
    return wholeNumbers ? std::round(value) : value;
}

void Slider::SetValue(float value) {
    const float previous = value_;
    SetValueWithoutNotify(value);
    // Compared after rounding, so a drag within one whole number raises nothing.
    if (value_ != previous) onValueChanged.Invoke(value_);
}

void Slider::SetValueWithoutNotify(float value) {
    value_ = Constrained(value);
    UpdateVisuals();
}

float Slider::normalizedValue() const {
    if (minValue == maxValue) return 0.0f;
    // Holds for descending limits too: from 10 to 0, value 4 gives 0.6.
    return std::clamp((value_ - minValue) / (maxValue - minValue), 0.0f, 1.0f);
}

void Slider::SetNormalizedValue(float fraction) {
    SetValue(minValue + (maxValue - minValue) * std::clamp(fraction, 0.0f, 1.0f));
}

void Slider::OnCreate() {
    Selectable::OnCreate();
    // Brings the starting value within the limits without raising the event.
    SetValueWithoutNotify(value_);
}

void Slider::FollowPointer(const PointerEventData& eventData) {
    const RectTransform* area = ParentRectOf(handleRect);
    if (!area) area = ParentRectOf(fillRect);
    if (!area) area = GetComponent<RectTransform>();
    if (!area) return;
    const Rect screen = area->screenRect();
    const int axis = AxisOf(direction);
    if (screen.size()[axis] <= 0.0f) return;
    const float fraction = (eventData.position[axis] - screen.min[axis]) / screen.size()[axis];
    SetNormalizedValue(IsReversed(direction) ? 1.0f - fraction : fraction);
}

void Slider::UpdateVisuals() {
    const bool reversed = IsReversed(direction);
    const int axis = AxisOf(direction);
    const float position = reversed ? 1.0f - normalizedValue() : normalizedValue();
    if (RectTransform* fill = fillRect.Get()) {
        // Reversed, the fill grows from the far end: a normalized value of 0.3 spans anchors 0.7
        // to 1.
        fill->anchorMin[axis] = reversed ? position : 0.0f;
        fill->anchorMax[axis] = reversed ? 1.0f : position;
    }
    if (RectTransform* handle = handleRect.Get()) {
        handle->anchorMin[axis] = position;
        handle->anchorMax[axis] = position;
    }
}

}  // namespace engine
