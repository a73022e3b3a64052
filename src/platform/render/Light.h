#pragma once

#include "platform/core/Color.h"
#include "platform/core/Component.h"

namespace engine {

// A directional light shining along its object's forward axis. The renderer lights with the
// first enabled one and casts shadows from it when `shadows` is set.
class Light : public Component {
  public:
    Color color{1.0f, 0.96f, 0.9f, 1.0f};
    float intensity = 1.0f;
    bool shadows = true;
    float shadowStrength = 0.7f;
    // Shadows are sharpest when their map covers no more than this far ahead of the camera.
    float shadowDistance = 50.0f;

  protected:
    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace engine
