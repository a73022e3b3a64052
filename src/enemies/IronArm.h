#pragma once

#include <vector>

#include <glm/vec3.hpp>

#include "platform/core/Component.h"
#include "platform/core/GameObject.h"
#include "platform/core/Handle.h"

namespace game {

class Enemy;
class EnemyPart;

// A mechanical arm on an enemy: a chain of bones that the engine's IK solver bends towards an
// aim target. While an enemy has arms, a web tears one off instead of sticking.
class IronArm : public engine::Component {
  public:
    engine::Handle<Enemy> parent;
    engine::Handle<engine::GameObject> _target;
    glm::vec3 _originPoint{0.0f};
    std::vector<engine::Handle<engine::GameObject>> armBone;  // from the root outward
    std::vector<engine::Handle<EnemyPart>> partsConnected;

    // Tears the arm off `enemy`: its bones fall away as loose bodies and the arm stops being
    // protection for any part.
    void RemoveArm(engine::GameObject& enemy);
    // Still on its enemy: a torn-off arm counts as gone at once, not at the end of the frame.
    static bool Attached(const engine::Handle<IronArm>& arm) { return arm && !arm->IsDestroying(); }

  protected:
    void OnStart() override;
};

}  // namespace game
