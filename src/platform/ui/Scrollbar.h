#pragma once

#include "platform/core/Handle.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/SlideDirection.h"
#include "platform/ui/TrackControl.h"
#include "platform/ui/UiEvent.h"

namespace engine {

// A scroll position from 0 to 1 shown by a handle that covers `size` of the track; pressing or
// dragging puts the handle's centre under the pointer. The track is the handle's parent (the
// sliding area), else the scrollbar itself. A scroll view keeps a linked scrollbar and its
// content in step both ways.
class Scrollbar final : public TrackControl {
  public:
    using Direction = SlideDirection;

    Handle<RectTransform> handleRect;
    Direction direction = Direction::LeftToRight;
    // The handle's share of the track, 0 to 1.
    float size = 0.2f;
    UiEvent<float> onValueChanged;

    float value() const { return value_; }
    // Clamps to [0, 1]; raises onValueChanged when the value changes.
    void SetValue(float value);
    void SetValueWithoutNotify(float value);

  protected:
    void OnCreate() override;

  private:
    void FollowPointer(const PointerEventData& eventData) override;
    void UpdateVisuals();

    float value_ = 0.0f;
};

}  // namespace engine
