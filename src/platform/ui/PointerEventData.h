#pragma once

#include <glm/vec2.hpp>

#include "platform/core/GameObject.h"
#include "platform/core/Handle.h"

namespace engine {

// What the event system knows of the pointer, handed to every pointer handler. Positions are in
// screen pixels, origin bottom left.
struct PointerEventData {
    glm::vec2 position{0.0f};
    // Movement since the last frame.
    glm::vec2 delta{0.0f};
    glm::vec2 pressPosition{0.0f};
    // The element under the pointer (a raycast target), if any.
    Handle<GameObject> pointerCurrentRaycast;
    // The object whose handlers received the press, the drag, and the latest enter.
    Handle<GameObject> pointerPress;
    Handle<GameObject> pointerDrag;
    Handle<GameObject> pointerEnter;
    bool dragging = false;
    // Cleared once a drag starts: a drag is not a click.
    bool eligibleForClick = false;
    // A press handler clears this to follow the pointer from the first pixel (sliders).
    bool useDragThreshold = true;
};

}  // namespace engine
