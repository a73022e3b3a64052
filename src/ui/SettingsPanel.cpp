/*
 * Loads the stored values into the controls on start, applies the volumes and vibration from the
 * controls in each update, and stores them in Quit. The two extra switches bypass that path:
 * BindStoredSwitch writes their changes straight to the store.
 */
#include "ui/SettingsPanel.h"

#include "feedback/SoundManager.h"
#include "flow/GameManager.h"
#include "hero/GameFeel.h"
#include "platform/audio/AudioListener.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/store/KeyValueStore.h"
#include "services/StoreKeys.h"
#include "ui/UI.h"

namespace game {
namespace {

const engine::Color kWhite{1.0f, 1.0f, 1.0f, 1.0f};
const engine::Color kGrey{0.5f, 0.5f, 0.5f, 1.0f};

void Tint(engine::Image* icon, bool lit) {
    if (icon) icon->color = lit ? kWhite : kGrey;
}

}  // namespace

void SettingsPanel::OnStart() {
    engine::KeyValueStore& store = engine().store();
    if (engine::Slider* fx = fxSlider.Get())
        fx->SetValueWithoutNotify(store.GetFloat(storeKeys::kFX, 1.0f));
    if (engine::Slider* music = musicSlider.Get())
        music->SetValueWithoutNotify(store.GetFloat(storeKeys::kMusic, 1.0f));
    // The authored position is the off side; on is its negative. A handle authored at (-30, 0)
    // shows on at (30, 0).
    if (engine::RectTransform* handle = handleToggle.Get())
        _handlePosition = handle->anchoredPosition;
    const bool on = store.GetInt(storeKeys::kToggle, 1) == 1;
    if (engine::Toggle* control = toggle.Get()) {
        control->onValueChanged.AddListener(*this, [this](bool value) { SwitchToggle(value); });
    }
    // Draws the first state directly, since a toggle that starts off raises no change here. It
    // must come after _handlePosition is read, or the handle would be placed at the zero default.
    SwitchToggle(on);
    // Raised, so an animated switch on the same control follows.
    if (on && toggle) toggle->SetIsOn(true);
    BindStoredSwitch(reducedMotionToggle.Get(), std::string(GameFeel::kReducedMotionKey));
    BindStoredSwitch(recordToggle.Get(), std::string(storeKeys::kRecordRuns));
}

void SettingsPanel::BindStoredSwitch(engine::Toggle* control, std::string key) {
    if (!control) return;
    // Set before the listener is added, so showing the stored state does not write it back. A key
    // not stored yet counts as off.
    if (engine().store().GetInt(key, 0) == 1) control->SetIsOn(true);
    // The key is captured by value because the listener outlives this call.
    control->onValueChanged.AddListener(
        *this, [this, key](bool on) { engine().store().SetInt(key, on ? 1 : 0); });
}

// Changes the looks alone; the vibration flag itself is set in OnUpdate from the toggle.
void SettingsPanel::SwitchToggle(bool on) {
    Tint(vibrationIcon.Get(), on);
    if (engine::RectTransform* handle = handleToggle.Get())
        handle->anchoredPosition = on ? -_handlePosition : _handlePosition;
    if (engine::Image* background = toggleBackground.Get())
        background->sprite = on ? backgroundOn : backgroundOff;
    if (engine::Image* handle = handleImage.Get()) handle->sprite = on ? handleOn : handleOff;
}

void SettingsPanel::OnUpdate() {
    const engine::Slider* fx = fxSlider.Get();
    const engine::Slider* music = musicSlider.Get();
    if (music) {
        // The icon turns grey at exactly 0, so the quietest audible setting still shows it lit.
        Tint(soundMusicIcon.Get(), music->value() != 0.0f);
        if (SoundManager* sound = SoundManager::Instance.Get())
            sound->SetMusicVolume(music->value());
    }
    if (fx) {
        Tint(soundFxIcon.Get(), fx->value() != 0.0f);
        engine::AudioListener::SetVolume(fx->value());
    }
    const engine::Toggle* control = toggle.Get();
    // Haptics::Play checks this flag, so a switch made here counts from the next impact after this
    // update.
    if (GameManager* manager = GameManager::Instance.Get(); manager && control)
        manager->vibration = control->isOn();
}

void SettingsPanel::Quit() {
    engine::KeyValueStore& store = engine().store();
    // A control that is not assigned is skipped, and its stored value stays as it was.
    if (const engine::Slider* fx = fxSlider.Get()) store.SetFloat(storeKeys::kFX, fx->value());
    if (const engine::Slider* music = musicSlider.Get())
        store.SetFloat(storeKeys::kMusic, music->value());
    if (const engine::Toggle* control = toggle.Get())
        store.SetInt(storeKeys::kToggle, control->isOn() ? 1 : 0);
    gameObject().SetActive(false);
    const GameManager* manager = GameManager::Instance.Get();
    if (UI* ui = UI::Instance.Get()) {
        // During a started game the panel returns to the pause panel; before the start, or without
        // a manager, to the start panel.
        engine::GameObject* back =
            manager && manager->start ? ui->pausePanel.Get() : ui->startPanel.Get();
        if (back) back->SetActive(true);
    }
}

}  // namespace game
