#pragma once

#include "platform/core/Component.h"

namespace engine {

// Fades, disables or makes click-through a whole UI subtree at once.
class CanvasGroup final : public Component {
  public:
    float alpha = 1.0f;
    bool interactable = true;
    bool blocksRaycasts = true;
};

}  // namespace engine
