#include "ui/UiComponents.h"

#include "platform/core/ComponentRegistry.h"
#include "ui/UI.h"

namespace game {

void RegisterUiComponents() {
    engine::ComponentRegistry& registry = engine::ComponentRegistry::Global();
    registry.Register<UI>("UI")
        .Field("winPanel", &UI::winPanel)
        .Field("coinText", &UI::coinText)
        .Field("thisLevelText", &UI::thisLevelText)
        .Field("nextLevelText", &UI::nextLevelText)
        .Field("levelSlider", &UI::levelSlider)
        .Field("deathEffect", &UI::deathEffect)
        .Field("headshot", &UI::headshot);
}

}  // namespace game
