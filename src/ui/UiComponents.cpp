/*
 * Fills the engine's global component registry with the game's UI types and the sound, haptic and
 * audio ones listed beside them. An entry ties a text name to a C++ type, then chains Field calls
 * for data and Operation calls for methods, each pairing a string with a member pointer. Scene
 * files see the strings, while the compiler checks the pointers: a renamed member is caught at
 * build time, a changed string is not. RegisterUiComponents is the way in and ends by handing the
 * same registry to a file-local helper that adds the remaining types.
 */
#include "ui/UiComponents.h"

#include "enemies/Enemy.h"
#include "feedback/AudioController.h"
#include "feedback/SoundManager.h"
#include "platform/core/ComponentRegistry.h"
#include "platform/scene/AssetRef.h"
#include "services/HapticController.h"
#include "ui/AccessibilityPanel.h"
#include "ui/BossPortrait.h"
#include "ui/HandedLayout.h"
#include "ui/LevelSlider.h"
#include "ui/LevelsButton.h"
#include "ui/LinkTMP.h"
#include "ui/MenuUnitClickHandler.h"
#include "ui/ProgressPanel.h"
#include "ui/RatePopupHandler.h"
#include "ui/RewardedAdOverlay.h"
#include "ui/ScaleAnimation.h"
#include "ui/Score.h"
#include "ui/SettingsPanel.h"
#include "ui/ShineEffect.h"
#include "ui/SlowRotateUI.h"
#include "ui/SocialButton.h"
#include "ui/SwitchToggle.h"
#include "ui/Tutorial.h"
#include "ui/TutorialHandler.h"
#include "ui/TutorialText.h"
#include "ui/TutorialVedios.h"
#include "ui/UI.h"
#include "ui/UILevelPanel.h"
#include "ui/VsBar.h"

namespace game {

namespace {

// Second part of the table, reached only through RegisterUiComponents. It takes the registry by
// reference so that both parts fill the same one. A type is listed in just one of the two
// functions, so an entry that moves across has to leave its old place.
void RegisterGuidesAndWidgets(engine::ComponentRegistry& registry) {
    registry.Register<TutorialHandler>("TutorialHandler")
        .Field("hand", &TutorialHandler::hand)
        .Field("enemyParents", &TutorialHandler::enemyParents)
        .Field("handPoints", &TutorialHandler::handPoints)
        .Field("tutText", &TutorialHandler::tutText);
    // The strings copy the members' spelling exactly, including the lower-case show beside Close
    // and ShowText, and holdtext beside tutText. Tidying the spelling of a member means changing
    // its pointer here, but the string has to stay as the scene files write it.
    registry.Register<TutorialVedios>("TutorialVedios")
        .Field("videoPanel", &TutorialVedios::videoPanel)
        .Field("videoPlayer", &TutorialVedios::videoPlayer)
        .Field("clipStage", &TutorialVedios::clipStage)
        .Field("enemies", &TutorialVedios::enemies)
        .Field("handPoint", &TutorialVedios::handPoint)
        .Field("holdtext", &TutorialVedios::holdtext)
        .Field("tutText", &TutorialVedios::tutText)
        .Operation("show", &TutorialVedios::show)
        .Operation("Close", &TutorialVedios::Close)
        .Operation("ShowText", &TutorialVedios::ShowText);
    registry.Register<Tutorial>("Tutorial")
        .Field("targets", &Tutorial::targets)
        .Field("enemy", &Tutorial::enemy)
        .Field("lastEnemy", &Tutorial::lastEnemy)
        .Field("objectText", &Tutorial::objectText);
    registry.Register<TutorialText>("TutorialText")
        .Field("text", &TutorialText::text)
        .Field("slider", &TutorialText::slider);
    registry.Register<RatePopupHandler>("RatePopupHandler")
        .Field("popup", &RatePopupHandler::popup)
        .Field("popupBack", &RatePopupHandler::popupBack)
        .Field("stars", &RatePopupHandler::stars)
        .Field("starFilledSprite", &RatePopupHandler::starFilledSprite)
        .Field("starEmptySprite", &RatePopupHandler::starEmptySprite)
        .Operation("DisplayRatePopup", &RatePopupHandler::DisplayRatePopup)
        .Operation("StarPressed", &RatePopupHandler::StarPressed)
        .Operation("SubmitRating", &RatePopupHandler::SubmitRating)
        .Operation("Cancel", &RatePopupHandler::Cancel);
    registry.Register<ShineEffect>("ShineEffect").Field("shineloc", &ShineEffect::shineloc);
    registry.Register<SlowRotateUI>("SlowRotateUI").Field("speed", &SlowRotateUI::speed);
    registry.Register<LinkTMP>("LinkTMP").Field("textMessage", &LinkTMP::textMessage);
    // Only methods are exposed here, so scene data can name the two link actions but has no field
    // to set on this component.
    registry.Register<SocialButton>("SocialButton")
        .Operation("LinkInsta", &SocialButton::LinkInsta)
        .Operation("LinkTwitter", &SocialButton::LinkTwitter);
    registry.Register<LevelsButton>("LevelsButton").Operation("Level", &LevelsButton::Level);
    // Registered by name alone. Data added to this type later stays out of reach of scene files
    // until a Field line is chained on here.
    registry.Register<MenuUnitClickHandler>("MenuUnitClickHandler");
}

}  // namespace

// Everything goes into the one global registry, so this has to run before a scene that uses these
// names is loaded.
void RegisterUiComponents() {
    engine::ComponentRegistry& registry = engine::ComponentRegistry::Global();
    // The HUD root has the longest entry, since its panels, texts and effects are separate fields.
    // A new panel needs both a member in UI and a Field line here; with the member alone the code
    // compiles, but scene files have no name to fill it by. The pointers are formed in a free
    // function, so the members must be accessible from outside the class.
    registry.Register<UI>("UI")
        .Field("startPanel", &UI::startPanel)
        .Field("shopPanel", &UI::shopPanel)
        .Field("gameplayPanel", &UI::gameplayPanel)
        .Field("HandCamera", &UI::HandCamera)
        .Field("winPanel", &UI::winPanel)
        .Field("gameOverPanel", &UI::gameOverPanel)
        .Field("pausePanel", &UI::pausePanel)
        .Field("settingPanel", &UI::settingPanel)
        .Field("coinPanel", &UI::coinPanel)
        .Field("noButton", &UI::noButton)
        .Field("rewardPanel", &UI::rewardPanel)
        .Field("newsPanel", &UI::newsPanel)
        .Field("randomNewsPanel", &UI::randomNewsPanel)
        .Field("bossPanel", &UI::bossPanel)
        .Field("bossIconsPanel", &UI::bossIconsPanel)
        .Field("bossScrollPanel", &UI::bossScrollPanel)
        .Field("bossSliderPanel", &UI::bossSliderPanel)
        .Field("bossSlider", &UI::bossSlider)
        .Field("bossText", &UI::bossText)
        .Field("vsPanel", &UI::vsPanel)
        .Field("levelPanel", &UI::levelPanel)
        .Field("levelsPanel", &UI::levelsPanel)
        .Field("bonusText", &UI::bonusText)
        .Field("coins", &UI::coins)
        .Field("coinText", &UI::coinText)
        .Field("coinsAnimation", &UI::coinsAnimation)
        .Field("thisLevelText", &UI::thisLevelText)
        .Field("nextLevelText", &UI::nextLevelText)
        .Field("levelSlider", &UI::levelSlider)
        .Field("time", &UI::time)
        .Field("keys", &UI::keys)
        .Field("score", &UI::score)
        .Field("deathEffect", &UI::deathEffect)
        .Field("webEnemy", &UI::webEnemy)
        .Field("bossLevel", &UI::bossLevel)
        .Field("headshot", &UI::headshot)
        .Field("getSkin", &UI::getSkin)
        .Field("coinToAdd", &UI::coinToAdd)
        .Field("skinClaim", &UI::skinClaim)
        .Field("getMoreCoin", &UI::getMoreCoin)
        .Field("cardReward", &UI::cardReward)
        .Field("tab", &UI::tab)
        .Operation("GameStarted", &UI::GameStarted)
        .Operation("Next", &UI::Next)
        .Operation("Restart", &UI::Restart)
        .Operation("Revive", &UI::Revive)
        .Operation("Pause", &UI::Pause)
        .Operation("ShopPanel", &UI::ShopPanel)
        .Operation("ShowLevelPanel", &UI::ShowLevelPanel)
        .Operation("Back", &UI::Back)
        .Operation("Boss", &UI::Boss)
        .Operation("BossBruteTutorial", &UI::BossBruteTutorial)
        .Operation("Keys", &UI::Keys)
        .Operation("GetReward", &UI::GetReward)
        .Operation("ShowRewardedAd", &UI::ShowRewardedAd)
        .Operation("BossKilled", &UI::BossKilled)
        .Operation("Setting", &UI::Setting);
    // The name comes from a constant instead of a literal, so code that refers to the overlay
    // through the same constant stays in step with this entry if the text changes.
    registry.Register<RewardedAdOverlay>(VexloMax::kRewardedAdOverlay)
        .Field("secondsLeft", &RewardedAdOverlay::secondsLeft)
        .Operation("Skip", &RewardedAdOverlay::Skip);
    // The two main audio sources are registered with a leading underscore, while their C++ members
    // carry a trailing one. Both spellings are needed: the string is the scene name and the
    // pointer is the member. The odd spellings in galssBreak and the Enemeies fields are part of
    // the scene names too, so correcting them here alone would break the match.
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
    // The scene name is Settings, not the class name SettingsPanel. Searching scene files for the
    // class name will therefore miss it, and making the string match the class would leave
    // existing scenes naming an unregistered component.
    registry.Register<SettingsPanel>("Settings")
        .Field("fxSlider", &SettingsPanel::fxSlider)
        .Field("musicSlider", &SettingsPanel::musicSlider)
        .Field("soundFxIcon", &SettingsPanel::soundFxIcon)
        .Field("soundMusicIcon", &SettingsPanel::soundMusicIcon)
        .Field("vibrationIcon", &SettingsPanel::vibrationIcon)
        .Field("handleToggle", &SettingsPanel::handleToggle)
        .Field("toggle", &SettingsPanel::toggle)
        .Field("reducedMotionToggle", &SettingsPanel::reducedMotionToggle)
        .Field("recordToggle", &SettingsPanel::recordToggle)
        .Field("toggleBackground", &SettingsPanel::toggleBackground)
        .Field("handleImage", &SettingsPanel::handleImage)
        .Field("backgroundOn", &SettingsPanel::backgroundOn)
        .Field("backgroundOff", &SettingsPanel::backgroundOff)
        .Field("handleOn", &SettingsPanel::handleOn)
        .Field("handleOff", &SettingsPanel::handleOff)
        .Operation("Quit", &SettingsPanel::Quit);
    registry.Register<HandedLayout>("HandedLayout");
    // As with Settings, the scene name drops the Panel ending of the class.
    registry.Register<AccessibilityPanel>("Accessibility")
        .Field("englishToggle", &AccessibilityPanel::englishToggle)
        .Field("largeTextToggle", &AccessibilityPanel::largeTextToggle)
        .Field("leftHandedToggle", &AccessibilityPanel::leftHandedToggle)
        .Field("colourSafeToggle", &AccessibilityPanel::colourSafeToggle)
        .Operation("Open", &AccessibilityPanel::Open)
        .Operation("Close", &AccessibilityPanel::Close);
    registry.Register<SwitchToggle>("SwitchToggle")
        .Field("uiHandleRectTransform", &SwitchToggle::uiHandleRectTransform)
        .Field("backgroundActiveColor", &SwitchToggle::backgroundActiveColor)
        .Field("handleActiveColor", &SwitchToggle::handleActiveColor);
    // The IsEnable flag is exposed as well as the toggle, so a scene can choose its starting
    // value.
    registry.Register<HapticController>("HapticController")
        .Field("IsEnable", &HapticController::IsEnable)
        .Operation("ToggleVibrations", &HapticController::ToggleVibrations);
    registry.Register<AudioController>("AudioController")
        .Operation("ToggleAudio", &AudioController::ToggleAudio);
    registry.Register<ScaleAnimation>("ScaleAnimation")
        .Field("linear", &ScaleAnimation::linear)
        .Field("scaleSpeed", &ScaleAnimation::scaleSpeed);
    registry.Register<Score>("Score").Field("starts", &Score::starts);
    registry.Register<BossPortrait>("BossPortrait")
        .Field("camera", &BossPortrait::camera)
        .Field("distance", &BossPortrait::distance)
        .Field("rise", &BossPortrait::rise);
    // The slide points and the _destroy flag are left out, so they begin with the values set in
    // the class and cannot be given by a scene under these names. Hide, called by name, does no
    // more than raise _destroy; it does not move or remove anything itself.
    registry.Register<VsBar>("VsBar")
        .Field("playerIcon", &VsBar::playerIcon)
        .Field("playerSkins", &VsBar::playerSkins)
        .Field("leftBar", &VsBar::leftBar)
        .Field("rightBar", &VsBar::rightBar)
        .Field("vsBar", &VsBar::vsBar)
        .Operation("LevelStart", &VsBar::LevelStart)
        .Operation("Hide", &VsBar::Hide);
    registry.Register<ProgressPanel>("ProgressPanel")
        .Field("levelBar", &ProgressPanel::levelBar)
        .Field("bossBar", &ProgressPanel::bossBar);
    registry.Register<LevelSlider>("LevelSlider").Field("progression", &LevelSlider::progression);
    // HoldeTime can be given by the scene and is 0 otherwise. The isHolded flag is not exposed
    // because it is live input state: OnPointerDown sets it and OnPointerUp clears it.
    registry.Register<UILevelPanel>("UILevelPanel")
        .Field("LevelPanel", &UILevelPanel::LevelPanel)
        .Field("HoldeTime", &UILevelPanel::HoldeTime);
    // Without this call the tutorial, rating, link and small effect components would be missing
    // from the registry, although the rest of the UI would still be there.
    RegisterGuidesAndWidgets(registry);
}

}  // namespace game
