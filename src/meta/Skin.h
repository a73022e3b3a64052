#pragma once

#include "platform/core/Component.h"
#include "platform/core/GameObject.h"
#include "platform/core/Handle.h"

namespace game {

// A skin reward placed in a level; the hero pulls it to the hand.
class Skin : public engine::Component {
  public:
    bool collected = false;
    engine::Handle<engine::GameObject> hookRope;  // the rope pulling it in

    // The reward reached the hand.
    void Getit() { collected = true; }
};

}  // namespace game
