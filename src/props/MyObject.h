#pragma once

#include "platform/core/Component.h"
#include "platform/core/Engine.h"

namespace game {

// A loose object the hero can pull to the hand and throw.
class MyObject : public engine::Component {
  public:
    bool drope = false;    // thrown: flying to its target
    bool oneKill = false;  // it has already hit an enemy

    // The object is used up (it hit an enemy).
    void DestroyMe() { engine().Destroy(gameObject()); }
};

}  // namespace game
