#pragma once

#include "platform/core/Handle.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/Selectable.h"
#include "platform/ui/UiEvent.h"

namespace engine {

// An on/off switch: a click flips it. `graphic` (the check mark) is shown only while it is on.
class Toggle : public Selectable, public IPointerClickHandler {
  public:
    Handle<Graphic> graphic;
    UiEvent<bool> onValueChanged;

    bool isOn() const { return isOn_; }
    // Raises onValueChanged when the state changes.
    void SetIsOn(bool on);
    void SetIsOnWithoutNotify(bool on);

    void OnPointerClick(PointerEventData& eventData) override;

  protected:
    void OnCreate() override;

  private:
    void ShowGraphic();

    bool isOn_ = true;
};

}  // namespace engine
