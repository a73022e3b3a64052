/*
 * Passes presses and drags to FollowPointer while the control is interactable, a press also
 * switching off the drag threshold.
 */
#include "platform/ui/TrackControl.h"

namespace engine {

void TrackControl::OnPointerDown(PointerEventData& eventData) {
    Selectable::OnPointerDown(eventData);
    if (!IsInteractable()) return;
    eventData.useDragThreshold = false;
    FollowPointer(eventData);
}

void TrackControl::OnDrag(PointerEventData& eventData) {
    if (IsInteractable()) FollowPointer(eventData);
}

}  // namespace engine
