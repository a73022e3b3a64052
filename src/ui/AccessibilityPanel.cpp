/*
 * Ties four toggles to switches in the store and puts the stored choices into effect. OnStart
 * binds each toggle to its key; a change then writes the store and calls Apply, which reads the
 * choices back from there, so the store alone decides what is in force. ApplyStoredChoices needs
 * only an engine and no panel, and Apply adds the left-handed layout to it.
 */
#include "ui/AccessibilityPanel.h"

#include <string>

#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/render/RenderSystem.h"
#include "platform/store/KeyValueStore.h"
#include "platform/ui/TextTable.h"
#include "services/StoreKeys.h"
#include "ui/HandedLayout.h"
#include "ui/UI.h"

namespace game {
namespace {

void ShowSettings(bool shown) {
    if (UI* ui = UI::Instance.Get())
        if (engine::GameObject* settings = ui->settingPanel.Get()) settings->SetActive(shown);
}

}  // namespace

void AccessibilityPanel::OnStart() {
    Bind(englishToggle.Get(), storeKeys::kEnglishTexts);
    Bind(largeTextToggle.Get(), storeKeys::kLargeText);
    Bind(leftHandedToggle.Get(), storeKeys::kLeftHanded);
    Bind(colourSafeToggle.Get(), storeKeys::kColourSafe);
}

void AccessibilityPanel::Bind(engine::Toggle* toggle, std::string_view key) {
    // A toggle missing from the scene is skipped, and the other switches still work.
    if (!toggle) return;
    // Set before the listener is added, so showing the stored state does not write the store and
    // apply everything again.
    if (engine().store().GetInt(std::string(key), 0) == 1) toggle->SetIsOn(true);
    // The callback owns a copy of the key, because it outlives this call and a string_view does
    // not keep its text alive.
    toggle->onValueChanged.AddListener(*this, [this, key = std::string(key)](bool on) {
        engine().store().SetInt(key, on ? 1 : 0);
        Apply();
    });
}

void AccessibilityPanel::Apply() {
    ApplyStoredChoices(engine());
    if (HandedLayout* layout = HandedLayout::Instance.Get())
        layout->SetLeftHanded(engine().store().GetInt(storeKeys::kLeftHanded, 0) == 1);
}

void AccessibilityPanel::ApplyStoredChoices(engine::Engine& engine) {
    const engine::KeyValueStore& store = engine.store();
    // Without hue, enemies and what can be grabbed stand out from the street and the walls by a
    // wide white outline.
    if (engine::RenderSystem* renderer = engine.GetSystem<engine::RenderSystem>()) {
        const bool safe = store.GetInt(storeKeys::kColourSafe, 0) == 1;
        renderer->SetOutlines(safe);
        // Scaled from the renderer's constant, not from the current width, so repeated calls do
        // not compound: on gives 4 times the constant, off gives the constant again.
        renderer->outlineWidth =
            engine::RenderSystem::kOutlineWidth * (safe ? kColourSafeOutlineScale : 1.0f);
        renderer->outlineColor =
            safe ? engine::Color{1.0f, 1.0f, 1.0f, 1.0f} : engine::RenderSystem::kOutlineColor;
    }
    engine::TextTable* texts = engine.GetSystem<engine::TextTable>();
    // The outlines are already set at this point, so an engine without a text table still gets
    // them.
    if (!texts) return;
    texts->language = store.GetInt(std::string(storeKeys::kEnglishTexts), 0) == 1
                          ? engine::TextTable::Language::English
                          : engine::TextTable::Language::Chinese;
    texts->textScale = store.GetInt(storeKeys::kLargeText, 0) == 1 ? kLargeTextScale : 1.0f;
}

void AccessibilityPanel::Open() {
    ShowSettings(false);
    gameObject().SetActive(true);
}

void AccessibilityPanel::Close() {
    gameObject().SetActive(false);
    ShowSettings(true);
}

}  // namespace game
