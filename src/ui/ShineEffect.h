#pragma once

#include "platform/core/Component.h"

namespace game {

// A light band sweeping across its image again and again: from -0.4 to just under 1.3 at half a
// width a second, so once every 3.4 s.
class ShineEffect : public engine::Component {
  public:
    float shineloc = -0.4f;

  protected:
    void OnUpdate() override;
};

}  // namespace game
