#pragma once

#include "platform/core/Component.h"
#include "platform/core/GameObject.h"
#include "platform/core/Handle.h"

namespace game {

// The swing marker shown on the next anchor of a jump: it always faces along the camera.
class Circle : public engine::Component {
  public:
    engine::Handle<engine::GameObject> _cam;

  protected:
    void OnLateUpdate() override;
};

}  // namespace game
