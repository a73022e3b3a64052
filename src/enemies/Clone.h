#pragma once

#include "platform/core/Component.h"
#include "platform/scene/TemplateRef.h"

namespace game {

// One decoy of the illusionist's ring. The hero's shots switch a decoy off themselves; the decoy
// leaves a puff of smoke where it stood.
class Clone : public engine::Component {
  public:
    engine::TemplateRef smoke;

    void Smoke();
};

}  // namespace game
