/*
 * Sets the time scale to 0 while the two panels show and to 1, whatever it was before, on closing;
 * an unset panel is skipped.
 */
#include "meta/KeyFirstTimeManager.h"

#include "platform/core/Engine.h"

namespace game {

namespace {

void Show(const engine::Handle<engine::GameObject>& object, bool shown) {
    if (object) object->SetActive(shown);
}

}  // namespace

void KeyFirstTimeManager::ShowPanel() {
    engine().time().SetTimeScale(0.0f);
    Show(panel, true);
    Show(backPanel, true);
}

void KeyFirstTimeManager::DeactivateFirstTimePanel() {
    engine().time().SetTimeScale(1.0f);
    Show(panel, false);
    Show(backPanel, false);
}

}  // namespace game
