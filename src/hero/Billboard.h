#pragma once

#include "platform/core/Component.h"
#include "platform/core/GameObject.h"
#include "platform/core/Handle.h"

namespace game {

// Marks a sign of the scenery; `billboard` is its face, kept for the scene's authors.
class Billboard : public engine::Component {
  public:
    engine::Handle<engine::GameObject> billboard;
};

}  // namespace game
