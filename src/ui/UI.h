#pragma once

#include "platform/core/Component.h"
#include "platform/core/GameObject.h"
#include "platform/core/Handle.h"
#include "ui/Image.h"
#include "ui/Text.h"

namespace game {

// The HUD root of a world scene: the panels and elements other components drive.
class UI : public engine::Component {
  public:
    static inline engine::Handle<UI> Instance;

    engine::Handle<engine::GameObject> winPanel;
    engine::Handle<Text> coinText;
    engine::Handle<Text> thisLevelText;
    engine::Handle<Text> nextLevelText;
    engine::Handle<Image> levelSlider;

  protected:
    void OnCreate() override { Instance = this; }
};

}  // namespace game
