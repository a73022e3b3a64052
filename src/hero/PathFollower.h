#pragma once

#include "platform/core/Component.h"
#include "platform/core/Handle.h"
#include "platform/path/PathCreator.h"
#include "platform/path/VertexPath.h"

namespace game {

// Carries the hero along the level's authored path: while `stope` is set (despite its name, set
// means moving) it advances `speed` units a second and puts the carrier on the path there.
class PathFollower : public engine::Component {
  public:
    static inline engine::Handle<PathFollower> Instance;

    engine::Handle<engine::PathCreator> pathCreator;
    engine::EndOfPathInstruction endOfPathInstruction = engine::EndOfPathInstruction::Stop;
    float speed = 5.0f;
    float distanceTravelled = 0.0f;
    float originalHight = 0.0f;  // the carrier's height at set-up, added to every path point
    bool stope = false;

    // The hero's set-up: the speed of this world and level, the path, the carrier placed on it.
    void LateStart();

  protected:
    void OnCreate() override { Instance = this; }
    void OnUpdate() override;

  private:
    void Place();
    void OnPathChanged();
};

}  // namespace game
