#pragma once

#include <optional>

#include <glm/vec2.hpp>

#include "platform/core/Component.h"
#include "platform/core/Handle.h"
#include "platform/ui/PointerHandlers.h"

namespace engine {
class RectTransform;
}

namespace game {

class InMenuAdUnit;

// Passes a click on an in-menu advert unit to the unit, as a point of the unit from its top left
// (0, 0) to its bottom right (1, 1).
class MenuUnitClickHandler : public engine::Component, public engine::IPointerClickHandler {
  public:
    engine::Handle<InMenuAdUnit> menuUnit;
    engine::Handle<engine::RectTransform> rectTransform;

    void OnPointerClick(engine::PointerEventData& eventData) override;

    // The unit's point of `local` (relative to the pivot) in a rect of `size` and `pivot`; none
    // for a rect without area.
    static std::optional<glm::vec2> UnitPoint(glm::vec2 local, glm::vec2 size, glm::vec2 pivot);

  protected:
    void OnCreate() override;
};

}  // namespace game
