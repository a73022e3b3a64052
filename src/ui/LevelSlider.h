#pragma once

#include "platform/core/Component.h"
#include "platform/core/GameObject.h"
#include "platform/core/Handle.h"

namespace game {

// The level dots of the world: the levels before the current one are green. Endless random
// levels have no place in a world, so they show no dots.
class LevelSlider : public engine::Component {
  public:
    static inline engine::Handle<LevelSlider> Instance;

    engine::Handle<engine::GameObject> progression;  // one child dot per level

  protected:
    void OnCreate() override { Instance = this; }
    void OnStart() override;
};

}  // namespace game
