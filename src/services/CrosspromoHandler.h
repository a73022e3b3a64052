#pragma once

#include "platform/core/Component.h"
#include "platform/core/Handle.h"

namespace game {

// The cross-promotion entry point of a scene.
class CrosspromoHandler : public engine::Component {
  public:
    static inline engine::Handle<CrosspromoHandler> Instance;

    // The game shows no cross-promotion of its own when a level opens.
    void ShowCorsspromo() {}
    // Plays the cross-promotion video when the service has one.
    void PlayCrosspromo();

  protected:
    void OnCreate() override { Instance = this; }
};

}  // namespace game
