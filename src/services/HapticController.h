#pragma once

#include "platform/core/Component.h"

namespace game {

// The haptics switch of the services settings panel. The game's own haptics follow the
// player's vibration setting; this switch is only shown and flipped.
class HapticController : public engine::Component {
  public:
    bool IsEnable = true;

    void ToggleVibrations() { IsEnable = !IsEnable; }
};

}  // namespace game
