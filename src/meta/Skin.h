#pragma once

#include "platform/core/Component.h"

namespace game {

// A skin reward placed in a level; the hero pulls it to the hand.
class Skin : public engine::Component {
  public:
    bool collected = false;

    // The reward reached the hand.
    void Getit() { collected = true; }
};

}  // namespace game
