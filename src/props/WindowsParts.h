#pragma once

#include "platform/core/Component.h"

namespace game {

// A shard of a shattered window: it lies about for a while, then drops through the ground and
// goes.
class WindowsParts : public engine::Component {
  public:
    static constexpr float kFallThroughAfter = 3.0f;
    static constexpr float kGoneAfter = 6.0f;

    void FallThrough();

  protected:
    void OnStart() override;
};

}  // namespace game
