#pragma once

#include <glm/vec3.hpp>

#include "platform/core/Component.h"

namespace game {

// A web visual with one child per skin after a first child that every skin shares. It pops up
// from nothing to just over `scale` in about a tenth of a second, showing the child of the skin
// worn, or child 5 when it is told to (`change`) or has no child for that skin.
class WebObject : public engine::Component {
  public:
    glm::vec3 _originalScale{1.0f};
    float scale = 0.5f;
    bool change = false;
    bool init = false;

  protected:
    void OnStart() override;
    void OnUpdate() override;

  private:
    void ShowSkin();
};

}  // namespace game
