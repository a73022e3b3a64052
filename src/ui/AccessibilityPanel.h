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

    engine::Handle<engine::Toggle> englishToggle, largeTextToggle, leftHandedToggle;

    // From the settings panel, which it hides.
    void Open();
    // Back to the settings panel.
    void Close();

    // The stored text choices (language, size) put on the engine's text table, if it has one.
    static void ApplyTextChoices(engine::Engine& engine);

  protected:
    void OnStart() override;

  private:
    // Shows the stored switch and stores each change, applying it.
    void Bind(engine::Toggle* toggle, std::string_view key);
    void Apply();
};

}  // namespace game
