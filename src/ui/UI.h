#pragma once

#include <vector>

#include "platform/core/Component.h"
#include "platform/core/GameObject.h"
#include "platform/core/Handle.h"
#include "platform/scene/TemplateRef.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

namespace game {

// The HUD root of a world scene: the panels and elements other components drive.
class UI : public engine::Component {
  public:
    static inline engine::Handle<UI> Instance;

    engine::Handle<engine::GameObject> winPanel;
    engine::Handle<engine::Text> coinText;
    engine::Handle<engine::Text> thisLevelText;
    engine::Handle<engine::Text> nextLevelText;
    engine::Handle<engine::Image> levelSlider;
    std::vector<engine::TemplateRef> deathEffect;  // handed out to enemies; the last never is
    int headshot = 0;                              // enemy heads webbed in this level

  protected:
    void OnCreate() override { Instance = this; }
};

}  // namespace game
