#pragma once

#include "platform/core/Color.h"
#include "platform/core/Component.h"

namespace engine {

// Ambient light, linear fog and the sky gradient.
struct EnvironmentSettings {
    Color ambientColor{0.35f, 0.38f, 0.45f, 1.0f};
    bool fog = true;
    Color fogColor{0.72f, 0.8f, 0.9f, 1.0f};
    float fogStart = 30.0f;
    float fogEnd = 120.0f;
    Color skyTopColor{0.25f, 0.45f, 0.85f, 1.0f};
    Color skyHorizonColor{0.72f, 0.8f, 0.9f, 1.0f};
};

// A scene's environment. The renderer uses the first enabled one, and the defaults above when a
// scene has none.
class Environment : public Component, public EnvironmentSettings {
  protected:
    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace engine
