#pragma once

#include "platform/core/Component.h"
#include "platform/core/GameObject.h"
#include "platform/core/Handle.h"

namespace game {

// A pickup placed in a level (tag "Reward"); the hero webs it and pulls it to the hand. A key
// adds to the player's keys; a chest of coins pays them, and the hero then ends the level.
class Skin : public engine::Component {
  public:
    static constexpr int kChestCoins = 1000;

    bool key = false;
    bool chest = false;
    bool collected = false;
    engine::Handle<engine::GameObject> hookRope;  // the rope pulling it in

    // The pickup reached the hand.
    void Getit();
};

}  // namespace game
