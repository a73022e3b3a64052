#pragma once

#include "platform/core/Color.h"
#include "platform/core/Component.h"

namespace engine {

// Ambient light, linear fog, the sky gradient and a far skyline along its horizon.
struct EnvironmentSettings {
    Color ambientColor{0.35f, 0.38f, 0.45f, 1.0f};
    bool fog = true;
    Color fogColor{0.72f, 0.8f, 0.9f, 1.0f};
    float fogStart = 30.0f;
    float fogEnd = 120.0f;
    Color skyTopColor{0.25f, 0.45f, 0.85f, 1.0f};
    Color skyHorizonColor{0.72f, 0.8f, 0.9f, 1.0f};
    // Far buildings drawn into the sky: their colour, alpha how much of it shows through the
    // haze (0: no skyline), and their tallest, as the sine of the angle over the horizon.
    Color skylineColor{0.35f, 0.42f, 0.56f, 0.45f};
    float skylineHeight = 0.12f;
};

// A scene's environment. The renderer uses the first enabled one, and the defaults above when a
// scene has none.
class Environment : public Component, public EnvironmentSettings {
  protected:
    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace engine
