#pragma once

#include <string>

#include "platform/core/Component.h"

namespace game {

// A text element of the HUD.
class Text : public engine::Component {
  public:
    std::string text;
};

}  // namespace game
