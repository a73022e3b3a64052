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

// A button in a bonus level that a web ball presses: by the world, it slides a door aside
// (world 5), swings two gates (6 and 8) and, in world 6, shows its hint when left alone for
// `timer` seconds. It is pressed once and stays pressed.
class ButtonHandler : public engine::Component {
  public:
    engine::Handle<engine::Light> directionalLight;
    engine::Handle<engine::GameObject> door;
    bool isBtnPressed = false;
    glm::vec3 targetPos{0.0f};
    glm::vec3 refVel{0.0f};
    float moveSpeed = 10.0f;
    engine::Handle<GateHandler> gate1, gate2;
    float timer = 15.0f;
    engine::Handle<engine::GameObject> tut;

    void ButtonActivated();

  protected:
    void OnStart() override;
    void OnUpdate() override;

  private:
    void Press();
};

}  // namespace game
