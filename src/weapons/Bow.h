#pragma once

#include <vector>

#include "platform/core/Component.h"
#include "platform/core/GameObject.h"
#include "platform/core/Handle.h"
#include "platform/scene/TemplateRef.h"

namespace engine {
class Animator;
class LineRenderer;
}  // namespace engine

namespace game {

class Enemy;

// An enemy's bow: its string is drawn to the hand while the enemy prepares a shot, the nocked
// arrow is hidden once it has flown, and the shot event looses an arrow at the hero.
class Bow : public engine::Component {
  public:
    engine::Handle<Enemy> myEnemy;
    engine::TemplateRef arrow;                      // carries a BowArrow
    engine::Handle<engine::GameObject> shootPoint;  // the nocked arrow
    engine::Handle<engine::LineRenderer> line;
    std::vector<engine::Handle<engine::GameObject>> bowPoints;  // the two ends
    engine::Handle<engine::GameObject> handPoint;
    engine::Handle<engine::Animator> anim;

    // Animation event (through the enemy's relay).
    void ShootArrow();

  protected:
    void OnStart() override;
    void OnLateUpdate() override;

  private:
    bool InState(const char* state) const;
};

}  // namespace game
