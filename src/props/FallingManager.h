#pragma once

#include <vector>

#include "platform/core/Component.h"
#include "platform/core/GameObject.h"
#include "platform/core/Handle.h"
#include "platform/core/LayerMask.h"
#include "platform/scene/TemplateRef.h"

namespace game {

// The bonus level's run: fires break out along the building one after another while keys and a
// skin drop to be caught, and once the last has flared up the level is won. Each child is one
// civilian's place in the sequence; a fire flares for each.
class FallingManager : public engine::Component {
  public:
    bool falling = false;
    std::vector<engine::TemplateRef> people;
    engine::Handle<engine::GameObject> peoplePoints;
    int _fall = 0;
    int _key = 0;
    bool start = false;
    engine::Handle<engine::GameObject> dropPoint;
    engine::TemplateRef skin, key;
    engine::Handle<engine::GameObject> fire;  // its children are the fires, lit in turn
    bool _oneTime = false;
    engine::LayerMask mask;
    engine::TemplateRef web;

    void Fire();
    void Fall();
    void MakeKey();
    void MakeSkin();
    // The bonus level is won.
    void EndGame();

  protected:
    void OnStart() override;
    void OnUpdate() override;

  private:
    // A pickup from `source` dropped at `dropPoint`, falling slowly.
    void Drop(const engine::TemplateRef& source);
};

}  // namespace game
