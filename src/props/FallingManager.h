#pragma once

#include <vector>

#include "platform/core/Component.h"
#include "platform/core/GameObject.h"
#include "platform/core/Handle.h"
#include "platform/core/LayerMask.h"
#include "platform/scene/TemplateRef.h"

namespace game {

class PeopleFall;

// The run of a bonus level with civilians to catch, in one of two modes. Without `falling`: its
// children are civilians at the windows of a burning building; a fire flares by each in turn
// and a second later it falls, one every 2 s, while keys and a skin drop to be caught; a second
// after the last has fallen the level is won. With `falling`: the hero falls past façades, and a
// civilian drifts up from each of `peoplePoints`' children; once every one still there has been
// caught, the level is won.
class FallingManager : public engine::Component {
  public:
    bool falling = false;
    std::vector<engine::TemplateRef> people;
    engine::Handle<engine::GameObject> peoplePoints;
    std::vector<engine::Handle<PeopleFall>> _peoples;
    int _fall = 0;
    int _key = 0;
    bool start = false;
    engine::Handle<engine::GameObject> dropPoint;
    engine::TemplateRef skin, key;
    engine::Handle<engine::GameObject> fire;  // its children are the fires, lit in turn
    bool _oneTime = false;
    engine::LayerMask mask;
    engine::TemplateRef web;
    std::vector<engine::Handle<PeopleFall>> girls;

    static constexpr int kMaxKeys = 3;

    void Fire();
    void Fall();
    void MakeKey();
    void MakeSkin();
    void MakePeople();
    // The bonus level is won, once.
    void EndGame();

  protected:
    void OnStart() override;
    void OnUpdate() override;
    void OnLateUpdate() override;

  private:
    bool ended_ = false;
    // A pickup from `source` dropped at `dropPoint`, falling slowly.
    void Drop(const engine::TemplateRef& source);
};

}  // namespace game
