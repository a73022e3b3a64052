/*
 * Handles a lever that works once, with an effect chosen by the current world. LeverActivated sets
 * isLeverPressed through Pull; in world 5 OnUpdate then slides the door frame by frame, while in
 * world 8 the gates carry on their swing by themselves.
 */
#include "props/LeverHandler.h"

#include "platform/animation/Animator.h"
#include "platform/core/Engine.h"
#include "props/BonusProps.h"
#include "props/GateHandler.h"

namespace game {

void LeverHandler::OnStart() {
    FrameSwitch(engine(), door.Get(), targetPos);
}

void LeverHandler::Pull() {
    isLeverPressed = true;
    engine::GameObject* base = gameObject().parent();
    if (engine::Animator* animator = base ? base->GetComponent<engine::Animator>() : nullptr)
        animator->SetBool("lever", true);
}

void LeverHandler::LeverActivated() {
    // A second tie to a pulled lever changes nothing.
    if (isLeverPressed) return;
    // In another world nothing happens and the lever stays unpulled, so a later tie is still
    // accepted.
    const int world = CurrentWorld();
    if (world == 5) {
        Pull();
    } else if (world == 8) {
        Pull();
        SinkBase(gameObject());
        if (gate1) gate1->GateOpen(55.0f);
        if (gate2) gate2->GateOpen(55.0f);
    }
}

void LeverHandler::OnUpdate() {
    if (CurrentWorld() != 5 || !isLeverPressed || !door) return;
    const float deltaTime = engine().time().deltaTime();
    SlideDoor(*door, targetPos, refVel, moveSpeed * deltaTime, deltaTime);
}

}  // namespace game
