#pragma once

#include <glm/vec2.hpp>

#include "platform/core/Component.h"

namespace game {

// An in-menu advert surface of the in-game advertising provider. Offline it shows the house
// picture and logs each interaction: where on the unit it was touched, (0, 0) at its top left
// and (1, 1) at its bottom right.
class InMenuAdUnit : public engine::Component {
  public:
    void Interact(glm::vec2 position);
    int interactions() const { return interactions_; }
    glm::vec2 lastPosition() const { return lastPosition_; }

  private:
    int interactions_ = 0;
    glm::vec2 lastPosition_{0.0f};
};

}  // namespace game
