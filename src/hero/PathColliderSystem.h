#pragma once

#include <array>
#include <vector>

#include "hero/ColliderSector.h"
#include "platform/core/Component.h"
#include "platform/core/Event.h"
#include "platform/core/Handle.h"
#include "platform/core/LayerMask.h"
#include "platform/path/PathCreator.h"
#include "platform/physics/Collider.h"

namespace game {

// Watches the sectors placed along the level path and reports, every 0.06 s, when something
// on `detectMask` (the hero) has newly entered one.
class PathColliderSystem : public engine::Component {
  public:
    static inline engine::Handle<PathColliderSystem> Instance;
    // Every sector occupied now, raised when one of them has just been entered.
    static inline engine::Event<const std::vector<ColliderSector*>&> onCollideSectorsEnter;

    engine::Handle<engine::PathCreator> path;
    engine::LayerMask detectMask;
    std::vector<ColliderSector> colliderSectors;
    std::array<engine::Handle<engine::Collider>, 8> collidersBuffer;
    bool isSectorsCollided = false;
    float detectTime = 0.0f;
    std::vector<engine::Handle<engine::Collider>> EnterCollider;
    std::vector<ColliderSector*> TriggiredColliderSector;

    static constexpr float kDetectInterval = 0.06f;

  protected:
    void OnCreate() override { Instance = this; }
    void OnStart() override;
    void OnUpdate() override;

  private:
    void Detect(ColliderSector& sector);
};

}  // namespace game
