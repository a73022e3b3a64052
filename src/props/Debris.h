#pragma once

#include "platform/core/Component.h"

namespace game {

// The pieces of a broken object. They outlive it: later they stop colliding, drop through the
// ground and go.
class Debris : public engine::Component {
  public:
    // Every piece stops colliding now; the debris is removed a second later.
    void FallThrough();
};

}  // namespace game
