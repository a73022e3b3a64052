/*
 * Tracks whether a pointer is down and inside, and derives the target graphic's tint from that and
 * from IsInteractable. Each handler updates its flag, then calls ApplyTint.
 */
#include "platform/ui/Selectable.h"

#include "platform/ui/CanvasGroup.h"
#include "platform/ui/ExactComponent.h"

namespace engine {

bool Selectable::IsInteractable() const {
    if (!interactable) return false;
    // Starts at the object itself; one enabled group that blocks interaction is enough, however
    // high it sits.
    for (const GameObject* object = &gameObject(); object; object = object->parent()) {
        const auto* group = ExactComponent<CanvasGroup>(*object);
        if (group && group->enabled() && !group->interactable) return false;
    }
    return true;
}

void Selectable::OnCreate() {
    if (!targetGraphic) targetGraphic = GetComponent<Graphic>();
    ApplyTint();
}

void Selectable::OnDisable() {
    // Cleared here so a press cut short by disabling doesn't still show when the control returns.
    pointerDown_ = false;
    pointerInside_ = false;
    ApplyTint();
}

void Selectable::OnPointerDown(PointerEventData&) {
    if (!IsInteractable()) return;
    pointerDown_ = true;
    ApplyTint();
}

// Not gated by IsInteractable, so a press ends even if the control was turned off meanwhile.
void Selectable::OnPointerUp(PointerEventData&) {
    pointerDown_ = false;
    ApplyTint();
}

void Selectable::OnPointerEnter(PointerEventData&) {
    pointerInside_ = true;
    ApplyTint();
}

void Selectable::OnPointerExit(PointerEventData&) {
    pointerInside_ = false;
    ApplyTint();
}

void Selectable::ApplyTint() {
    Graphic* graphic = targetGraphic.Get();
    if (!graphic) return;
    if (!IsInteractable())
        graphic->SetStateTint(disabledColor);
    else
        graphic->SetStateTint(isPressed() ? pressedColor : normalColor);
}

}  // namespace engine
