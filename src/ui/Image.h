#pragma once

#include "platform/core/Component.h"

namespace game {

// An image element of the HUD; bars show `fillAmount` (0..1) of their length.
class Image : public engine::Component {
  public:
    float fillAmount = 1.0f;
};

}  // namespace game
