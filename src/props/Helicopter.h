#pragma once

#include "platform/core/Component.h"
#include "platform/core/GameObject.h"
#include "platform/core/Handle.h"

namespace game {

// The helicopter at the end of a level: its rotors spin, and once the hero has boarded it climbs
// away diagonally.
class Helicopter : public engine::Component {
  public:
    bool move = false;
    float speed = 10.0f;
    engine::Handle<engine::GameObject> topFan, backFan;

  protected:
    void OnUpdate() override;
};

}  // namespace game
