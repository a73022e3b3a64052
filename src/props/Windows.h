#pragma once

#include <vector>

#include "platform/core/Component.h"
#include "platform/core/GameObject.h"
#include "platform/core/Handle.h"
#include "platform/physics/CollisionListener.h"
#include "platform/scene/TemplateRef.h"

namespace game {

// A window pane that shatters when the hero goes through it or an enemy falls into it. For its
// first second it ignores what touches it, so nothing placed against it breaks it at the start.
class Windows : public engine::Component, public engine::CollisionListener {
  public:
    static constexpr float kArmedAfter = 1.0f;

    engine::TemplateRef windows;  // the shattered pane
    engine::Handle<engine::GameObject> _windowsCracked;
    bool _start = false;
    bool _oneTime = false;

    void Arm() { _start = true; }
    void Shatter();

    void OnCollisionEnter(const engine::Collision& collision) override;
    void OnTriggerEnter(engine::Collider& other) override;

  protected:
    void OnStart() override;

  private:
    void TouchedBy(const engine::GameObject& other);
};

}  // namespace game
