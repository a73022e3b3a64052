#pragma once

#include <vector>

#include "platform/core/Component.h"
#include "platform/core/GameObject.h"
#include "platform/core/Handle.h"

namespace game {

// Façades scrolling up past the hero while it falls: each rises at `speed`, and one that has
// climbed `buildingHeight` above the top one's start goes back to where the lowest started.
// `buildings` lists them from the top down.
class Building : public engine::Component {
  public:
    std::vector<engine::Handle<engine::GameObject>> buildings;
    float buildingHeight = 0.0f;
    float speed = 0.0f;  // units per second
    float _height = 0.0f;
    float _low = 0.0f;

  protected:
    void OnStart() override;
    void OnLateUpdate() override;
};

}  // namespace game
