#pragma once

#include <vector>

#include "platform/core/Component.h"
#include "platform/core/GameObject.h"
#include "platform/core/Handle.h"
#include "platform/scene/TemplateRef.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

namespace game {

// The HUD of a world scene: the panels it switches at the level's start and end, and the
// elements other components drive.
class UI : public engine::Component {
  public:
    static inline engine::Handle<UI> Instance;

    engine::Handle<engine::GameObject> startPanel;
    engine::Handle<engine::GameObject> HandCamera;  // shows the hands over the end panels
    engine::Handle<engine::GameObject> shopPanel;
    engine::Handle<engine::GameObject> gameplayPanel;
    engine::Handle<engine::GameObject> winPanel;
    engine::Handle<engine::GameObject> gameOverPanel;
    engine::Handle<engine::GameObject> pausePanel;
    engine::Handle<engine::GameObject> settingPanel;
    engine::Handle<engine::GameObject> vsPanel;  // the boss level's versus intro
    engine::Handle<engine::Text> coinText;
    engine::Handle<engine::Text> thisLevelText;
    engine::Handle<engine::Text> nextLevelText;
    engine::Handle<engine::Image> levelSlider;
    std::vector<engine::TemplateRef> deathEffect;  // handed out to enemies; the last never is
    int headshot = 0;                              // enemy heads webbed in this level

    // The start panel's play button.
    void GameStarted();
    // The win panel's continue button and the game-over panel's restart button.
    void Next();
    void Restart();
    // The pause button and the pause panel's resume button: stops and restarts the game's time.
    void Pause();
    // The pause panel's settings button.
    void Setting();

  protected:
    void OnCreate() override { Instance = this; }
};

}  // namespace game
