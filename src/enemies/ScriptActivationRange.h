#pragma once

#include <vector>

#include "enemies/ScriptRange.h"
#include "platform/core/Component.h"
#include "platform/core/Handle.h"

namespace game {

class Player;

// Switches the scene's range-activated components on while they are within `ActivateRange` of
// the hero and off (their bodies asleep) beyond it, checking every `CheckRate` seconds.
class ScriptActivationRange : public engine::Component {
  public:
    std::vector<engine::Handle<ScriptRange>> scriptRanges;
    float ActivateRange = 50.0f;
    float CheckRate = 0.2f;
    engine::Handle<Player> player;
    float checkTime = 0.0f;

  protected:
    void OnUpdate() override;

  private:
    void Collect();
};

}  // namespace game
