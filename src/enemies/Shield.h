#pragma once

#include <glm/vec3.hpp>

#include "platform/core/Component.h"
#include "platform/core/GameObject.h"
#include "platform/core/Handle.h"
#include "platform/scene/TemplateRef.h"

namespace game {

class Boss;

// A shield in front of an enemy or a boss: while it is active it takes every web, web ball and
// kill order meant for its owner. An enemy's shield breaks at its first hit; a boss's lasts and
// pulses.
class Shield : public engine::Component {
  public:
    engine::Handle<Boss> parent;
    glm::vec3 _originalScale{1.0f};
    engine::Handle<engine::GameObject> rope;  // the hero's hook rope aimed at the shield
    engine::TemplateRef fx;

    // A web (or none) hit the shield at `hitPoint`: the web and any rope at the shield go,
    // the hit effect shows, and an enemy's shield switches off.
    void GetHit(engine::GameObject* web, glm::vec3 hitPoint);

  protected:
    void OnEnable() override;
    void OnUpdate() override;

  private:
    bool activatedOnce_ = false;
};

}  // namespace game
