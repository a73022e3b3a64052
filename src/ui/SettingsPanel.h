#pragma once

#include <glm/vec2.hpp>
#include <string>

#include "platform/core/Component.h"
#include "platform/core/Handle.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Sprite.h"
#include "platform/ui/Toggle.h"

namespace game {

// The settings panel, named "Settings" in scene files: the effects and music volumes and the
// vibration switch, the reduced-motion switch that keeps the view from shaking and the switch
// that records every run played in the window. While it is open the effects volume and the
// vibration take effect at once and the music slider sets the music's volume; those three are
// stored only when it is closed. The last two switches are stored as they are switched.
class SettingsPanel : public engine::Component {
  public:
    engine::Handle<engine::Slider> fxSlider, musicSlider;
    engine::Handle<engine::Image> soundFxIcon, soundMusicIcon, vibrationIcon;
    engine::Handle<engine::RectTransform> handleToggle;
    engine::Handle<engine::Toggle> toggle;
    engine::Handle<engine::Toggle> reducedMotionToggle;
    engine::Handle<engine::Toggle> recordToggle;
    glm::vec2 _handlePosition{0.0f};
    engine::Handle<engine::Image> toggleBackground, handleImage;
    engine::Sprite backgroundOn, backgroundOff, handleOn, handleOff;

    // Shows the vibration switch's state: icon colour, handle side and sprites.
    void SwitchToggle(bool on);
    // The panel's close button: stores the settings and goes back to the panel it came from.
    void Quit();

  protected:
    void OnStart() override;
    // Shows the stored switch `key` (1 for on) on `control` and stores each change.
    void BindStoredSwitch(engine::Toggle* control, std::string key);
    void OnUpdate() override;
};

}  // namespace game
