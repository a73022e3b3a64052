#pragma once

#include "platform/core/Component.h"
#include "platform/core/Handle.h"

namespace engine {
class GameObject;
}

namespace game {

// The HUD's controls for either hand, on the canvas: left-handed, every control held in a corner
// of the screen (the pause button, the coins, the keys, the start panel's corner buttons) moves to
// the mirrored corner, its text aligned the mirrored way. Panels that fill the screen are looked
// into; a control in a corner keeps its own inside as it is.
class HandedLayout : public engine::Component {
  public:
    static inline engine::Handle<HandedLayout> Instance;

    // Mirrors the corner controls or puts them back.
    void SetLeftHanded(bool left);
    bool leftHanded() const { return _mirrored; }

  protected:
    void OnCreate() override { Instance = this; }
    void OnStart() override;

  private:
    void MirrorCorners(engine::GameObject& panel);

    bool _mirrored = false;
};

}  // namespace game
