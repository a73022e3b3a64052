#pragma once

#include "platform/ui/PointerEventData.h"

namespace engine {

// Interfaces a component implements to receive pointer events from the event system. An event
// goes to the first object, from the element under the pointer up through its parents, that has
// an enabled component implementing it; every such component of that object receives it.

class IPointerDownHandler {
  public:
    virtual void OnPointerDown(PointerEventData& eventData) = 0;

  protected:
    ~IPointerDownHandler() = default;
};

class IPointerUpHandler {
  public:
    virtual void OnPointerUp(PointerEventData& eventData) = 0;

  protected:
    ~IPointerUpHandler() = default;
};

// A press and release over the same object, without a drag in between.
class IPointerClickHandler {
  public:
    virtual void OnPointerClick(PointerEventData& eventData) = 0;

  protected:
    ~IPointerClickHandler() = default;
};

// Enter and exit follow the pointer while it is pressed; releasing it exits everything.
class IPointerEnterHandler {
  public:
    virtual void OnPointerEnter(PointerEventData& eventData) = 0;

  protected:
    ~IPointerEnterHandler() = default;
};

class IPointerExitHandler {
  public:
    virtual void OnPointerExit(PointerEventData& eventData) = 0;

  protected:
    ~IPointerExitHandler() = default;
};

class IBeginDragHandler {
  public:
    virtual void OnBeginDrag(PointerEventData& eventData) = 0;

  protected:
    ~IBeginDragHandler() = default;
};

// Drags start once the pointer has moved the event system's threshold from the press.
class IDragHandler {
  public:
    virtual void OnDrag(PointerEventData& eventData) = 0;

  protected:
    ~IDragHandler() = default;
};

class IEndDragHandler {
  public:
    virtual void OnEndDrag(PointerEventData& eventData) = 0;

  protected:
    ~IEndDragHandler() = default;
};

}  // namespace engine
