#include "ui/UiComponents.h"

#include "platform/core/ComponentRegistry.h"
#include "platform/scene/AssetRef.h"
#include "services/HapticController.h"
#include "ui/AudioController.h"
#include "ui/ScaleAnimation.h"
#include "ui/SettingsPanel.h"
#include "ui/SoundManager.h"
#include "ui/SwitchToggle.h"
#include "ui/UI.h"

namespace game {

void RegisterUiComponents() {
    engine::ComponentRegistry& registry = engine::ComponentRegistry::Global();
    registry.Register<UI>("UI")
        .Field("startPanel", &UI::startPanel)
        .Field("shopPanel", &UI::shopPanel)
        .Field("gameplayPanel", &UI::gameplayPanel)
        .Field("HandCamera", &UI::HandCamera)
        .Field("winPanel", &UI::winPanel)
        .Field("gameOverPanel", &UI::gameOverPanel)
        .Field("pausePanel", &UI::pausePanel)
        .Field("settingPanel", &UI::settingPanel)
        .Field("vsPanel", &UI::vsPanel)
        .Field("coinText", &UI::coinText)
        .Field("thisLevelText", &UI::thisLevelText)
        .Field("nextLevelText", &UI::nextLevelText)
        .Field("levelSlider", &UI::levelSlider)
        .Field("deathEffect", &UI::deathEffect)
        .Field("headshot", &UI::headshot)
        .Operation("GameStarted", &UI::GameStarted)
        .Operation("Next", &UI::Next)
        .Operation("Restart", &UI::Restart)
        .Operation("Pause", &UI::Pause)
        .Operation("Setting", &UI::Setting);
    registry.Register<SoundManager>("SoundManager")
        .Field("Steps", &SoundManager::Steps)
        .Field("BossLaught", &SoundManager::BossLaught)
        .Field("BossScreams", &SoundManager::BossScreams)
        .Field("BossShout", &SoundManager::BossShout)
        .Field("Screams", &SoundManager::Screams)
        .Field("Shout", &SoundManager::Shout)
        .Field("EnemeiesHit", &SoundManager::EnemeiesHit)
        .Field("EnemeiesShout", &SoundManager::EnemeiesShout)
        .Field("JumpSound", &SoundManager::JumpSound)
        .Field("galssBreak", &SoundManager::galssBreak)
        .Field("pitchChangeMaxTime", &SoundManager::pitchChangeMaxTime)
        .Field("_MainAudioSource", &SoundManager::MainAudioSource_)
        .Field("_MainAudioSourceWind", &SoundManager::MainAudioSourceWind_)
        .Field("musicAudioSource", &SoundManager::musicAudioSource)
        .Operation("ResetStepsIndex", &SoundManager::ResetStepsIndex);
    registry.Register<SettingsPanel>("Settings")
        .Field("fxSlider", &SettingsPanel::fxSlider)
        .Field("musicSlider", &SettingsPanel::musicSlider)
        .Field("soundFxIcon", &SettingsPanel::soundFxIcon)
        .Field("soundMusicIcon", &SettingsPanel::soundMusicIcon)
        .Field("vibrationIcon", &SettingsPanel::vibrationIcon)
        .Field("handleToggle", &SettingsPanel::handleToggle)
        .Field("toggle", &SettingsPanel::toggle)
        .Field("toggleBackground", &SettingsPanel::toggleBackground)
        .Field("handleImage", &SettingsPanel::handleImage)
        .Field("backgroundOn", &SettingsPanel::backgroundOn)
        .Field("backgroundOff", &SettingsPanel::backgroundOff)
        .Field("handleOn", &SettingsPanel::handleOn)
        .Field("handleOff", &SettingsPanel::handleOff)
        .Operation("Quit", &SettingsPanel::Quit);
    registry.Register<SwitchToggle>("SwitchToggle")
        .Field("uiHandleRectTransform", &SwitchToggle::uiHandleRectTransform)
        .Field("backgroundActiveColor", &SwitchToggle::backgroundActiveColor)
        .Field("handleActiveColor", &SwitchToggle::handleActiveColor);
    registry.Register<HapticController>("HapticController")
        .Field("IsEnable", &HapticController::IsEnable)
        .Operation("ToggleVibrations", &HapticController::ToggleVibrations);
    registry.Register<AudioController>("AudioController")
        .Operation("ToggleAudio", &AudioController::ToggleAudio);
    registry.Register<ScaleAnimation>("ScaleAnimation")
        .Field("linear", &ScaleAnimation::linear)
        .Field("scaleSpeed", &ScaleAnimation::scaleSpeed);
}

}  // namespace game
