#pragma once

#include "platform/core/Component.h"

namespace game {

// A control that pauses all audio, and resumes it on the next press.
class AudioController : public engine::Component {
  public:
    void ToggleAudio();
};

}  // namespace game
