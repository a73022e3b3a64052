#include "props/ButtonHandler.h"

#include "platform/core/Engine.h"
#include "platform/render/Light.h"
#include "props/BonusProps.h"
#include "props/GateHandler.h"

namespace game {

void ButtonHandler::OnStart() {
    // World 6's bonus level is seen a little wider, in full sunlight.
    if (FrameSwitch(engine(), door.Get(), targetPos) == 6) {
        SetBonusFieldOfView(engine(), 50.0f);
        if (directionalLight) directionalLight->intensity = 1.0f;
    }
}

void ButtonHandler::Press() {
    isBtnPressed = true;
    SinkBase(gameObject());
}

void ButtonHandler::ButtonActivated() {
    // A ball sweeping over it for several frames presses it once.
    if (isBtnPressed) return;
    const int world = CurrentWorld();
    if (world != 5 && world != 6 && world != 8) return;
    Press();
    if (world == 5) return;
    const float angle = world == 6 ? 45.0f : 55.0f;
    if (gate1) gate1->GateOpen(angle);
    if (gate2) gate2->GateOpen(angle);
    if (world == 6 && tut) tut->SetActive(false);
}

void ButtonHandler::OnUpdate() {
    const float deltaTime = engine().time().deltaTime();
    const int world = CurrentWorld();
    if (world == 5 && isBtnPressed && door)
        SlideDoor(*door, targetPos, refVel, moveSpeed * deltaTime, deltaTime);
    timer -= deltaTime;
    if (world == 6 && timer <= 0.0f && !isBtnPressed && tut) tut->SetActive(true);
}

}  // namespace game
