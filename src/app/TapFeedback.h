#pragma once

#include <memory>

#include "platform/audio/AudioClip.h"
#include "platform/core/Component.h"

namespace app {

// The demo's answer to a tap: a spark burst where the tap meets the ground, the web-shot sound
// and a light haptic impact.
class TapFeedback : public engine::Component {
  protected:
    void OnCreate() override;
    void OnUpdate() override;

  private:
    std::shared_ptr<const engine::AudioClip> sound_;
};

}  // namespace app
