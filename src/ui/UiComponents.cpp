#include "ui/UiComponents.h"

#include "platform/core/ComponentRegistry.h"
#include "ui/ScaleAnimation.h"
#include "ui/UI.h"

namespace game {

void RegisterUiComponents() {
    engine::ComponentRegistry& registry = engine::ComponentRegistry::Global();
    registry.Register<UI>("UI")
        .Field("startPanel", &UI::startPanel)
        .Field("shopPanel", &UI::shopPanel)
        .Field("gameplayPanel", &UI::gameplayPanel)
        .Field("HandCamera", &UI::HandCamera)
        .Field("winPanel", &UI::winPanel)
        .Field("gameOverPanel", &UI::gameOverPanel)
        .Field("pausePanel", &UI::pausePanel)
        .Field("vsPanel", &UI::vsPanel)
        .Field("coinText", &UI::coinText)
        .Field("thisLevelText", &UI::thisLevelText)
        .Field("nextLevelText", &UI::nextLevelText)
        .Field("levelSlider", &UI::levelSlider)
        .Field("deathEffect", &UI::deathEffect)
        .Field("headshot", &UI::headshot)
        .Operation("GameStarted", &UI::GameStarted)
        .Operation("Next", &UI::Next)
        .Operation("Restart", &UI::Restart)
        .Operation("Pause", &UI::Pause);
    registry.Register<ScaleAnimation>("ScaleAnimation")
        .Field("linear", &ScaleAnimation::linear)
        .Field("scaleSpeed", &ScaleAnimation::scaleSpeed);
}

}  // namespace game
