#pragma once

#include "platform/core/Color.h"
#include "platform/core/Component.h"
#include "platform/core/Handle.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/PointerHandlers.h"

namespace engine {

// Base of the controls the player presses. It tints its target graphic for its state: pressed
// while the pointer went down on it and is still over it, disabled while not interactable.
class Selectable : public Component,
                   public IPointerDownHandler,
                   public IPointerUpHandler,
                   public IPointerEnterHandler,
                   public IPointerExitHandler {
  public:
    bool interactable = true;
    // The graphic tinted for the state; the object's own graphic unless set.
    Handle<Graphic> targetGraphic;
    Color normalColor{1.0f, 1.0f, 1.0f, 1.0f};
    Color pressedColor{0.78f, 0.78f, 0.78f, 1.0f};
    Color disabledColor{0.78f, 0.78f, 0.78f, 0.5f};

    // Interactable, and no canvas group above turns interaction off.
    bool IsInteractable() const;
    bool isPressed() const { return pointerDown_ && pointerInside_; }

    void OnPointerDown(PointerEventData& eventData) override;
    void OnPointerUp(PointerEventData& eventData) override;
    void OnPointerEnter(PointerEventData& eventData) override;
    void OnPointerExit(PointerEventData& eventData) override;

  protected:
    void OnCreate() override;
    void OnDisable() override;
    // Game code may flip interactable at any time: the tint follows after each frame.
    void OnLateUpdate() override { ApplyTint(); }

  private:
    void ApplyTint();

    bool pointerDown_ = false;
    bool pointerInside_ = false;
};

}  // namespace engine
