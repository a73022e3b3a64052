#pragma once

#include "platform/core/Handle.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/SlideDirection.h"
#include "platform/ui/TrackControl.h"
#include "platform/ui/UiEvent.h"

namespace engine {

// A value between minValue and maxValue set by pressing or dragging along the control. The
// fill rect stretches from the start to the value and the handle sits at the value, both by
// their anchors inside their parents; the pointer is measured against the handle's parent (the
// slide area), else the fill's parent, else the slider itself.
class Slider : public TrackControl {
  public:
    using Direction = SlideDirection;

    Handle<RectTransform> fillRect;
    Handle<RectTransform> handleRect;
    Direction direction = Direction::LeftToRight;
    float minValue = 0.0f;
    float maxValue = 1.0f;
    bool wholeNumbers = false;
    UiEvent<float> onValueChanged;

    float value() const { return value_; }
    // Clamps (and rounds for whole numbers); raises onValueChanged when the value changes.
    void SetValue(float value);
    void SetValueWithoutNotify(float value);
    // The value as a fraction from minValue to maxValue.
    float normalizedValue() const;
    void SetNormalizedValue(float fraction);

  protected:
    void OnCreate() override;

  private:
    float Constrained(float value) const;
    void FollowPointer(const PointerEventData& eventData) override;
    void UpdateVisuals();

    float value_ = 0.0f;
};

}  // namespace engine
