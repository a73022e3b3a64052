#pragma once

#include <glm/vec2.hpp>

#include "platform/core/Component.h"
#include "platform/ui/Rect.h"

namespace engine {

// Where a UI element's rect lies: the rect in the element's local units, and the map from local
// units to screen pixels (an offset and a per-axis scale; UI elements do not rotate).
struct UiSpace {
    Rect rect;
    glm::vec2 origin{0.0f};
    glm::vec2 scale{1.0f};

    glm::vec2 ToScreen(glm::vec2 local) const { return origin + scale * local; }
    glm::vec2 ToLocal(glm::vec2 screen) const { return (screen - origin) / scale; }
    Rect ScreenRect() const;
};

// The rectangle of a UI element inside its parent's. The anchors are fractions of the parent's
// rect; the element's size is the anchors' span plus sizeDelta, and its pivot sits at
// anchoredPosition from the point the pivot picks between the anchors. The object's local scale
// scales the element and its children about the pivot; its transform's position is not used.
class RectTransform final : public Component {
  public:
    glm::vec2 anchorMin{0.5f};
    glm::vec2 anchorMax{0.5f};
    glm::vec2 pivot{0.5f};
    glm::vec2 sizeDelta{100.0f};
    glm::vec2 anchoredPosition{0.0f};

    // This element's space, given the space of its parent.
    UiSpace Place(const UiSpace& parent) const;
    // Resolved through the parent chain up to the canvas.
    UiSpace space() const;
    Rect screenRect() const { return space().ScreenRect(); }
    // The rect in local units relative to the pivot.
    Rect rect() const;
    // A screen point in local units relative to the pivot; the rect() test says whether it is
    // inside.
    glm::vec2 ScreenPointToLocalPoint(glm::vec2 screenPoint) const;
};

// The space in which an object's children lay out: its own rect when it has a RectTransform, the
// canvas when it is one, its parent's otherwise (outside any canvas: the screen in pixels).
UiSpace LayoutSpaceOf(const GameObject& object);
// The space of a root canvas: the screen in canvas units.
UiSpace CanvasSpace(const class Canvas& canvas);
// Whether the canvas is the root of its UI tree (a canvas under another lays out as a child).
bool IsRootCanvas(const Canvas& canvas);

}  // namespace engine
