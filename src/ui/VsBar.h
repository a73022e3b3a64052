#pragma once

#include <vector>

#include <glm/vec2.hpp>

#include "platform/core/Component.h"
#include "platform/core/Handle.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Sprite.h"

namespace game {

// The boss level's versus intro: the two bars slide in from off screen, shrink away after 2 s,
// and the panel is gone at 3 s.
class VsBar : public engine::Component {
  public:
    engine::Handle<engine::Image> playerIcon;
    std::vector<engine::Sprite> playerSkins;  // the hero's picture for each skin
    engine::Handle<engine::RectTransform> leftBar;
    engine::Handle<engine::RectTransform> rightBar;
    engine::Handle<engine::RectTransform> vsBar;  // the emblem between the bars
    glm::vec2 _leftPoint{0.0f};
    glm::vec2 _rightPoint{0.0f};
    bool _destroy = false;

    void LevelStart();
    void Hide() { _destroy = true; }

  protected:
    void OnStart() override;
    void OnUpdate() override;

  private:
};

}  // namespace game
