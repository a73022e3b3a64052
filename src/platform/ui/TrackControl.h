#pragma once

#include "platform/ui/PointerHandlers.h"
#include "platform/ui/Selectable.h"

namespace engine {

// A control whose value follows the pointer along its track: it jumps to the press and follows
// the drag from its first pixel (sliders, scroll bars).
class TrackControl : public Selectable, public IDragHandler {
  public:
    void OnPointerDown(PointerEventData& eventData) override;
    void OnDrag(PointerEventData& eventData) override;

  private:
    // Sets the value from the pointer's position on the track.
    virtual void FollowPointer(const PointerEventData& eventData) = 0;
};

}  // namespace engine
