#pragma once

#include "platform/core/Component.h"

namespace game {

// A loose object the hero can pull to the hand and throw.
class MyObject : public engine::Component {
  public:
    bool drope = false;  // thrown: flying to its target
};

}  // namespace game
