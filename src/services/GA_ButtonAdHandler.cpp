/*
 * Ties an advert event to the button's click between enabling and disabling. Without a button
 * nothing is hooked up, and without an analytics manager a click sends nothing.
 */
#include "services/GA_ButtonAdHandler.h"

#include "platform/core/GameObject.h"
#include "platform/ui/Button.h"

namespace game {

void GA_ButtonAdHandler::OnEnable() {
    engine::Button* button = gameObject().GetComponent<engine::Button>();
    if (!button) return;
    const engine::Handle<GA_ButtonAdHandler> self = this;
    listener_ = button->onClick.AddListener(*this, [self] {
        GameAnalyticsManager* analytics = GameAnalyticsManager::Instance.Get();
        if (self && analytics) analytics->PushAdEvent(AdAction::Clicked, self->gAAdType);
    });
}

void GA_ButtonAdHandler::OnDisable() {
    if (engine::Button* button = gameObject().GetComponent<engine::Button>())
        button->onClick.RemoveListener(listener_);
    // Forgets the old listener, since enabling again adds a new one.
    listener_ = 0;
}

}  // namespace game
