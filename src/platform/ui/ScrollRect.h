#pragma once

#include <glm/vec2.hpp>

#include "platform/core/Component.h"
#include "platform/core/Handle.h"
#include "platform/ui/PointerHandlers.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Scrollbar.h"
#include "platform/ui/UiEvent.h"

namespace engine {

// A view that drags its content inside the viewport (its own rect unless set), kept within the
// content's bounds. With snap on, a released drag glides the content until the active child of
// content nearest to the viewport's centre is centred (pages of a carousel).
class ScrollRect : public Component,
                   public IBeginDragHandler,
                   public IDragHandler,
                   public IEndDragHandler {
  public:
    Handle<RectTransform> content;
    Handle<RectTransform> viewport;
    // Kept in step with the content after each frame: moving the content moves the bar, and a
    // bar moved by the player or by game code moves the content.
    Handle<Scrollbar> horizontalScrollbar;
    Handle<Scrollbar> verticalScrollbar;
    bool horizontal = true;
    bool vertical = false;
    bool snap = false;
    // Rate of the snapping glide: the remaining distance shrinks by e every 1 / snapSpeed s.
    float snapSpeed = 12.0f;
    // Raised with the normalized position whenever the content moves.
    UiEvent<glm::vec2> onValueChanged;

    // 0 shows the content's left (bottom) end, 1 its right (top) end.
    glm::vec2 normalizedPosition() const;
    void SetNormalizedPosition(glm::vec2 position);
    // Glides to centre content's child `index` (it jumps there without snapping on).
    void SnapTo(int index);
    // The child the view is centred on or gliding to; -1 without content.
    int snappedIndex() const;
    bool isDragging() const { return dragging_; }

    void OnBeginDrag(PointerEventData& eventData) override;
    void OnDrag(PointerEventData& eventData) override;
    void OnEndDrag(PointerEventData& eventData) override;

  protected:
    void OnUpdate() override;
    void OnLateUpdate() override;

  private:
    struct Extent {
        Rect content, view;
        glm::vec2 unitsPerPixel{1.0f};
    };
    bool Measure(Extent& extent) const;
    // Moves the content to an anchored position, kept within bounds; raises onValueChanged.
    void MoveContent(glm::vec2 anchoredPosition);
    // The content position that centres child `index`, or the current one.
    glm::vec2 CentringPosition(int index) const;
    int NearestChild() const;
    void SyncScrollbar(int axis);

    RectTransform* viewRect() const;
    // 1 on the axes the view scrolls along, 0 on the others.
    glm::vec2 axes() const { return {horizontal ? 1.0f : 0.0f, vertical ? 1.0f : 0.0f}; }

    bool dragging_ = false;
    glm::vec2 dragStartContent_{0.0f};
    glm::vec2 dragStartPointer_{0.0f};
    int snapTarget_ = -1;
    bool gliding_ = false;
    // Each scrollbar's value when last put in step.
    glm::vec2 syncedBars_{0.0f};
};

}  // namespace engine
