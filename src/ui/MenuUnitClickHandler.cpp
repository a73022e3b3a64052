/*
 * Converts a click from screen space to the rect's local space, then to a share of the unit's
 * area, and hands it to the advert unit.
 */
#include "ui/MenuUnitClickHandler.h"

#include "platform/log/Log.h"
#include "platform/ui/RectTransform.h"
#include "services/InMenuAdUnit.h"

namespace game {

void MenuUnitClickHandler::OnCreate() {
    menuUnit = GetComponent<InMenuAdUnit>();
    rectTransform = GetComponent<engine::RectTransform>();
}

std::optional<glm::vec2> MenuUnitClickHandler::UnitPoint(glm::vec2 local, glm::vec2 size,
                                                         glm::vec2 pivot) {
    if (size.x <= 0.0f || size.y <= 0.0f) return std::nullopt;
    // Adds the pivot back and turns y to run downwards. In a 200 by 100 rect with a central pivot,
    // local (50, 25) becomes (0.75, 0.25).
    return glm::vec2((local.x + size.x / 2.0f) / size.x - (0.5f - pivot.x),
                     0.5f - pivot.y - (local.y + size.y / 2.0f) / size.y + 1.0f);
}

void MenuUnitClickHandler::OnPointerClick(engine::PointerEventData& eventData) {
    if (!menuUnit || !rectTransform) return;
    const engine::Rect rect = rectTransform->rect();
    const glm::vec2 local = rectTransform->ScreenPointToLocalPoint(eventData.position);
    const std::optional<glm::vec2> point = UnitPoint(local, rect.size(), rectTransform->pivot);
    if (!point) {
        engine::Log::Error("in-menu advert click ignored: the unit has no area");
        return;
    }
    // Clicks outside the rect are dropped, so the unit gets points within its area.
    if (rect.Contains(local)) menuUnit->Interact(*point);
}

}  // namespace game
