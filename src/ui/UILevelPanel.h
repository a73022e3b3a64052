#pragma once

#include "platform/core/Component.h"
#include "platform/core/GameObject.h"
#include "platform/core/Handle.h"
#include "platform/ui/PointerHandlers.h"

namespace game {

// Holding this element for a second opens the level-select panel; letting go starts over.
class UILevelPanel : public engine::Component,
                     public engine::IPointerDownHandler,
                     public engine::IPointerUpHandler {
  public:
    engine::Handle<engine::GameObject> LevelPanel;
    float HoldeTime = 0.0f;
    bool isHolded = false;

    void OnPointerDown(engine::PointerEventData&) override { isHolded = true; }
    void OnPointerUp(engine::PointerEventData&) override { isHolded = false; }

  protected:
    void OnUpdate() override;
};

}  // namespace game
