#pragma once

#include <string>

#include "platform/core/Component.h"
#include "platform/core/Handle.h"

namespace engine {
class Renderer;
}

namespace game {

// The web on a webbed enemy: the first time it shows, it takes the HUD's web material of the
// skin worn (the one tried in this level, else the saved one).
class WebEnemy : public engine::Component {
  public:
    engine::Handle<engine::Renderer> _renderer;
    std::string _skinSelectedString;
    bool init = false;

  protected:
    void OnStart() override;
    void OnUpdate() override;
};

}  // namespace game
