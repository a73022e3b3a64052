#pragma once

#include "platform/core/Component.h"
#include "platform/core/GameObject.h"
#include "platform/core/Handle.h"

namespace game {

// The guidance shown once, when the first key is picked up: the game freezes behind a dimmed
// panel until it is closed.
class KeyFirstTimeManager : public engine::Component {
  public:
    static inline engine::Handle<KeyFirstTimeManager> Instance;

    engine::Handle<engine::GameObject> panel;
    engine::Handle<engine::GameObject> backPanel;

    // Shows the panel 0.4 s later, freezing the game; the caller marks "KeyFirstTime".
    void ActivateFirstTimePanel() { Invoke("ShowPanel", 0.4f); }
    // The panel's close button: the game runs again.
    void DeactivateFirstTimePanel();
    void ShowPanel();

  protected:
    void OnCreate() override { Instance = this; }
};

}  // namespace game
