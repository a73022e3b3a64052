#pragma once

#include "platform/core/Component.h"
#include "platform/core/GameObject.h"
#include "platform/core/Handle.h"

namespace game {

// The HUD's progress bar: the level bar, or the boss's health bar in a boss level.
class ProgressPanel : public engine::Component {
  public:
    engine::Handle<engine::GameObject> levelBar;
    engine::Handle<engine::GameObject> bossBar;

  protected:
    void OnStart() override;

  private:
    // Waits for the HUD to know whether the scene holds a boss.
    engine::Routine ShowBar();
};

}  // namespace game
