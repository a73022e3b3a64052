#pragma once

#include "platform/core/Component.h"

namespace game {

// A HUD text or slider shown by level: the static hints give way to the guides in world 1's
// first level, and the level slider has no place in the bonus level.
class TutorialText : public engine::Component {
  public:
    bool text = false;
    bool slider = false;

  protected:
    void OnStart() override;
};

}  // namespace game
