#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "enemies/Enemy.h"
#include "feedback/AudioController.h"
#include "feedback/HapticFeedback.h"
#include "feedback/SoundManager.h"
#include "flow/GameManager.h"
#include "hero/GameFeel.h"
#include "platform/audio/AudioListener.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/Engine.h"
#include "platform/haptics/Haptics.h"
#include "platform/scene/SceneManager.h"
#include "platform/store/KeyValueStore.h"
#include "support/PlayedWorld.h"
#include "ui/SettingsPanel.h"
#include "ui/SwitchToggle.h"
#include "ui/UI.h"

namespace {

using game::HapticType;

// Screen points of the HUD's controls in the 540 x 960 portrait screen, origin bottom left.
constexpr glm::vec2 kPauseButton{40, 930};
constexpr glm::vec2 kSettingsButton{270, 360};
constexpr glm::vec2 kCloseButton{270, 130};
constexpr glm::vec2 kVibrationSwitch{265, 470};
constexpr glm::vec2 kMotionSwitch{265, 380};
// A quarter along the effects slider's handle travel.
constexpr glm::vec2 kFxSliderQuarter{251.5f, 650};
constexpr float kHandleX = 32.0f;  // the vibration handle's distance from the switch's centre

// A played level of the game's content, with the device haptics a window would have.
class SettingsTest : public testing_support::PlayedWorldFixture {
  protected:
    SettingsTest() { engine.AddSystem<engine::Haptics>(false); }

    game::UI& Ui() { return *game::UI::Instance; }
    game::SettingsPanel& Panel() { return *Ui().settingPanel->GetComponent<game::SettingsPanel>(); }
    game::SwitchToggle& Switch() { return *engine.FindObjectsOfType<game::SwitchToggle>().front(); }
    float HandleX() { return Switch().uiHandleRectTransform->anchoredPosition.x; }
    // Plays a level, pauses it and opens the settings panel, through the HUD's buttons.
    void OpenSettings(std::vector<std::string> storeSeeds = {}) {
        Open("World2V1", std::move(storeSeeds));
        Tap(kPauseButton);
        Tap(kSettingsButton);
        StepSeconds(0.3f);  // the switch shows the stored state
    }
    // Presets felt through the device: with no device in a test each is counted as unplayed.
    int Felt(HapticType type) {
        return engine.GetSystem<engine::Haptics>()->unplayed(
            static_cast<engine::HapticImpact>(type));
    }
};

TEST_F(SettingsTest, ThePausePanelsSettingsButtonOpensThePanelAndItsCloseButtonGoesBack) {
    OpenSettings();
    EXPECT_TRUE(Ui().settingPanel->activeSelf());
    EXPECT_FALSE(Ui().pausePanel->activeSelf());
    EXPECT_EQ(engine.time().timeScale(), 0.0f) << "the game stays paused behind the panel";

    Tap(kCloseButton);
    EXPECT_FALSE(Ui().settingPanel->activeSelf());
    EXPECT_TRUE(Ui().pausePanel->activeSelf()) << "the level has started: back to the pause panel";
}

TEST_F(SettingsTest, ClosedBeforeTheLevelStartsThePanelGoesBackToTheStartPanel) {
    Open("World2V1", {}, {}, false);
    Ui().startPanel->SetActive(false);
    Ui().Setting();
    engine.Step();
    Panel().Quit();
    EXPECT_TRUE(Ui().startPanel->activeSelf());
    EXPECT_FALSE(Ui().pausePanel->activeSelf());
}

TEST_F(SettingsTest, AnEffectsVolumeIsHeardAtOnceStoredOnCloseAndAppliedAtTheNextScene) {
    OpenSettings();
    Tap(kFxSliderQuarter);
    EXPECT_NEAR(Panel().fxSlider->value(), 0.25f, 0.02f);
    EXPECT_NEAR(engine::AudioListener::volume(), 0.25f, 0.02f);
    EXPECT_FALSE(engine.store().HasKey("FX")) << "stored only when the panel closes";

    Tap(kCloseButton);
    const float stored = engine.store().GetFloat("FX", 1.0f);
    EXPECT_NEAR(stored, 0.25f, 0.02f);

    engine::AudioListener::SetVolume(1.0f);
    engine.GetSystem<engine::SceneManager>()->LoadScene("World3V1");
    StepSeconds(0.1f);
    EXPECT_EQ(game::GameManager::Instance->world, 3);
    EXPECT_FLOAT_EQ(engine::AudioListener::volume(), stored);
}

TEST_F(SettingsTest, TheMusicSliderAtZeroGreysItsIconAndQuietsTheMusicAlone) {
    OpenSettings();
    Panel().musicSlider->SetValue(0.0f);
    engine.Step();
    EXPECT_EQ(Panel().soundMusicIcon->color, (engine::Color{0.5f, 0.5f, 0.5f, 1.0f}));
    EXPECT_EQ(Panel().soundFxIcon->color, (engine::Color{1.0f, 1.0f, 1.0f, 1.0f}));
    EXPECT_EQ(game::SoundManager::Instance->musicAudioSource->volume, 0.0f);
    EXPECT_FLOAT_EQ(engine::AudioListener::volume(), 1.0f);
    EXPECT_FLOAT_EQ(game::SoundManager::Instance->MainAudioSource_->volume, 0.3f);
}

TEST_F(SettingsTest, VibrationOffSilencesEveryPresetAndIsStoredOnClose) {
    OpenSettings();
    constexpr HapticType kPresets[] = {HapticType::LightImpact, HapticType::MediumImpact,
                                       HapticType::HeavyImpact};
    for (HapticType preset : kPresets)
        game::HapticFeedback::Play(preset);
    for (HapticType preset : kPresets)
        EXPECT_EQ(Felt(preset), 1) << "on by default, each preset reaches the device";

    Tap(kVibrationSwitch);
    EXPECT_FALSE(game::GameManager::Instance->vibration);
    for (HapticType preset : kPresets)
        game::HapticFeedback::Play(preset);
    engine.FindObjectsOfType<game::Enemy>().front()->KillMe();  // a death would shake the phone
    for (HapticType preset : kPresets) {
        EXPECT_EQ(Felt(preset), 1);
        EXPECT_EQ(game::HapticFeedback::played(preset), 1);
    }
    Tap(kCloseButton);
    EXPECT_EQ(engine.store().GetInt("Toggle", 1), 0);
}

TEST_F(SettingsTest, AStoredVibrationOffShowsTheSwitchOffAndKeepsThePhoneStill) {
    OpenSettings({"Toggle=0"});
    EXPECT_FALSE(Panel().toggle->isOn());
    EXPECT_FLOAT_EQ(HandleX(), -kHandleX);
    EXPECT_EQ(Panel().vibrationIcon->color, (engine::Color{0.5f, 0.5f, 0.5f, 1.0f}));
    game::HapticFeedback::Play(HapticType::HeavyImpact);
    EXPECT_EQ(Felt(HapticType::HeavyImpact), 0);
}

// The handle slides on real time, since the panel is shown over a paused game; a change while it
// moves is ignored: it ends its move and the background shows the first change.
TEST_F(SettingsTest, TheSwitchSlidesWhilePausedAndIgnoresAChangeInMidMove) {
    OpenSettings();
    game::SwitchToggle& animated = Switch();
    EXPECT_FLOAT_EQ(HandleX(), kHandleX) << "on, from the store's default";
    EXPECT_EQ(animated.backgroundImage->color, animated.backgroundActiveColor);

    Tap(kVibrationSwitch);
    StepSeconds(0.05f);
    EXPECT_TRUE(animated.isRunning);
    EXPECT_GT(HandleX(), -kHandleX);
    EXPECT_LT(HandleX(), kHandleX);
    Tap(kVibrationSwitch);  // back on, in mid move
    StepSeconds(0.2f);
    EXPECT_FALSE(animated.isRunning);
    EXPECT_FLOAT_EQ(HandleX(), -kHandleX);
    EXPECT_EQ(animated.backgroundImage->color, animated.backgroundDefaultColor);
    EXPECT_TRUE(Panel().toggle->isOn());
}

// Reduced motion takes effect and is kept as soon as it is switched: blasts leave the view still.
TEST_F(SettingsTest, ReducedMotionIsStoredAtOnceAndKeepsTheViewStill) {
    OpenSettings();
    game::GameFeel& feel = *game::GameFeel::Instance;
    EXPECT_FALSE(feel.reducedMotion());
    Tap(kMotionSwitch);
    EXPECT_EQ(engine.store().GetInt(std::string(game::GameFeel::kReducedMotionKey)), 1);
    feel.Shake(0.2f, 0.5f);
    EXPECT_EQ(feel.shakeLeft(), 0.0f);
    Tap(kMotionSwitch);
    EXPECT_EQ(engine.store().GetInt(std::string(game::GameFeel::kReducedMotionKey)), 0);
    feel.Shake(0.2f, 0.5f);
    EXPECT_GT(feel.shakeLeft(), 0.0f);
}

TEST_F(SettingsTest, TheAudioPauseControlPausesAllAudioAndResumesIt) {
    Open("World2V1", {}, {}, false);
    game::AudioController& control = engine.Find("Canvas")->AddComponent<game::AudioController>();
    control.ToggleAudio();
    EXPECT_TRUE(engine::AudioListener::pause());
    control.ToggleAudio();
    EXPECT_FALSE(engine::AudioListener::pause());
}

}  // namespace
