/*
 * Turns a click into a design event, with or without its value; without an analytics manager the
 * click is ignored.
 */
#include "services/GA_ButtonHandler.h"

#include "services/GameAnalyticsManager.h"

namespace game {

void GA_ButtonHandler::OnPointerClick(engine::PointerEventData&) {
    GameAnalyticsManager* analytics = GameAnalyticsManager::Instance.Get();
    if (!analytics) return;
    const std::string event = "ButtonClicked:" + DesigneEvent;
    if (IgnoreValueEvent) {
        analytics->PushDesigneEvent(event);
    } else {
        analytics->PushDesigneEvent(event, ValueEvent);
    }
}

}  // namespace game
