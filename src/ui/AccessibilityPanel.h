#pragma once

#include <string_view>

#include "platform/core/Component.h"
#include "platform/core/Handle.h"
#include "platform/ui/Toggle.h"

namespace engine {
class Engine;
}

namespace game {

// The panel of ways to play with either hand and any eyes, named "Accessibility" in scene files
// and opened from the settings panel. Each switch is stored as it is switched and takes effect at
// once.
class AccessibilityPanel : public engine::Component {
  public:
    // Large text draws texts this much higher, as far as they fit their rects.
    static constexpr float kLargeTextScale = 1.3f;

    engine::Handle<engine::Toggle> englishToggle, largeTextToggle, leftHandedToggle,
        colourSafeToggle;

    // From the settings panel, which it hides.
    void Open();
    // Back to the settings panel.
    void Close();

    // Colour-safe outlines are white, and this much wider than the renderer's own.
    static constexpr float kColourSafeOutlineScale = 4.0f;

    // The stored choices put to work on the engine's systems: the texts' language and size on
    // its text table, the colour-safe outlines on its renderer (each when the engine has one).
    static void ApplyStoredChoices(engine::Engine& engine);

  protected:
    void OnStart() override;

  private:
    // Shows the stored switch and stores each change, applying it.
    void Bind(engine::Toggle* toggle, std::string_view key);
    void Apply();
};

}  // namespace game
