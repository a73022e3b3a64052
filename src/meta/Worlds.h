#pragma once

#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Handle.h"
#include "platform/core/Routine.h"
#include "platform/scene/TemplateRef.h"

namespace game {

class GameManager;

// A world scene's enemy designs: handed to the level controller at creation, and drawn from to
// re-roll the scene's enemies, one every 100 ms (an authoring aid: nothing in play calls it).
class Worlds : public engine::Component {
  public:
    int world = 1;
    std::vector<engine::TemplateRef> enemies;
    engine::Handle<GameManager> _manager;
    bool onSetupEnemies = false;
    float progress = 0.0f;  // share of the re-roll done, 0 … 1

    // Replaces every enemy of the scene by a drawn design in its place, pose, group, running
    // flag and hostage.
    void SetupEnemies();
    void StopSetupEnemies();

  protected:
    void OnCreate() override;
    void OnDisable() override { StopSetupEnemies(); }

  private:
    engine::Routine ReplaceEnemies();

    engine::RoutineId setup_{};
};

}  // namespace game
