#pragma once

#include "platform/core/Component.h"

namespace game {

// The group object of one stop's enemies (its children); `num` is the stop's position, from 1.
// The hero starts it on arrival; once its last enemy has died (and left it), it waits the hero's
// `nullPlayerActionDelay` and sends the hero on to the next stop.
class EnemiesParent : public engine::Component {
  public:
    int num = 1;
    bool kill = false;  // kill every enemy of the group (the hero's revive)
    bool active = false;
    bool _oneTime = false;

    void StarRunning();
    // Sends the hero on from this group.
    void NextPlace();

  protected:
    void OnStart() override;
    void OnUpdate() override;
};

}  // namespace game
