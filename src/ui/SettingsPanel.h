#pragma once

#include <glm/vec2.hpp>

#include "platform/core/Component.h"
#include "platform/core/Handle.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Sprite.h"
#include "platform/ui/Toggle.h"

namespace game {

// The settings panel, named "Settings" in scene files: the effects and music volumes and the
// vibration switch, and the reduced-motion switch that keeps the view from shaking. While it is
// open the effects volume and the vibration take effect at once and the music slider sets the
// music's volume; those three are stored only when it is closed. Reduced motion is stored as it
// is switched.
class SettingsPanel : public engine::Component {
  public:
    engine::Handle<engine::Slider> fxSlider, musicSlider;
    engine::Handle<engine::Image> soundFxIcon, soundMusicIcon, vibrationIcon;
    engine::Handle<engine::RectTransform> handleToggle;
    engine::Handle<engine::Toggle> toggle;
    engine::Handle<engine::Toggle> reducedMotionToggle;
    glm::vec2 _handlePosition{0.0f};
    engine::Handle<engine::Image> toggleBackground, handleImage;
    engine::Sprite backgroundOn, backgroundOff, handleOn, handleOff;

    // Shows the vibration switch's state: icon colour, handle side and sprites.
    void SwitchToggle(bool on);
    // The panel's close button: stores the settings and goes back to the panel it came from.
    void Quit();

  protected:
    void OnStart() override;
    void OnUpdate() override;
};

}  // namespace game
