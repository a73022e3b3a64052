#pragma once

#include "platform/core/Component.h"
#include "platform/ui/PointerEventData.h"
#include "platform/ui/UiLayout.h"

namespace engine {

// Turns the engine's pointer into UI events each frame: down, up and click, enter and exit,
// begin drag, drag and end drag, delivered to the handler interfaces of PointerHandlers.h. Only
// the first live event system of an engine works; others wait. The UI never consumes the
// pointer: game code still sees every press and release.
class EventSystem : public Component {
  public:
    // Pixels the pointer must travel from the press before a drag starts.
    float pixelDragThreshold = 10.0f;

    // The topmost raycast target under a screen point, laid out as the screen is now.
    GameObject* RaycastAt(glm::vec2 screenPoint);
    // Whether the pointer, held or pressed or released this frame, was over a raycast target.
    bool IsPointerOverGameObject() const { return pointer_.pointerCurrentRaycast != nullptr; }
    const PointerEventData& pointerEventData() const { return pointer_; }

  protected:
    void OnEnable() override;
    void OnDisable() override;
    void OnUpdate() override;

  private:
    bool IsCurrent() const;
    void Press(GameObject* hit);
    void Move();
    void Release(GameObject* hit);
    void UpdateEnter(GameObject* hit);

    UiLayout layout_;
    PointerEventData pointer_;
};

}  // namespace engine
