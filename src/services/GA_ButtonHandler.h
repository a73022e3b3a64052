#pragma once

#include <string>

#include "platform/core/Component.h"
#include "platform/ui/PointerHandlers.h"

namespace game {

// Sends "ButtonClicked:" + `DesigneEvent` on each click of its object, with `ValueEvent` unless
// `IgnoreValueEvent` is set.
class GA_ButtonHandler : public engine::Component, public engine::IPointerClickHandler {
  public:
    std::string DesigneEvent;
    bool IgnoreValueEvent = false;
    float ValueEvent = 0.0f;

    void OnPointerClick(engine::PointerEventData& eventData) override;
};

}  // namespace game
