#pragma once

#include <glm/vec3.hpp>

#include "platform/core/Component.h"
#include "platform/core/GameObject.h"
#include "platform/core/Handle.h"

namespace engine {
class Light;
}

namespace game {

class GateHandler;

// A lever in a bonus level (tagged "Lever"), pulled by tying it to its partner (an object on
// `layers::kLeverPartner`): by the world, it slides a door aside (world 5) or swings two gates
// (world 8). Its base's controller shows the pull through the bool "lever". Pulled once, it stays.
class LeverHandler : public engine::Component {
  public:
    engine::Handle<engine::Light> directionalLight;
    engine::Handle<engine::GameObject> door;
    bool isLeverPressed = false;
    glm::vec3 targetPos{0.0f};
    glm::vec3 refVel{0.0f};
    float moveSpeed = 10.0f;
    engine::Handle<GateHandler> gate1, gate2;

    void LeverActivated();

  protected:
    void OnStart() override;
    void OnUpdate() override;

  private:
    void Pull();
};

}  // namespace game
