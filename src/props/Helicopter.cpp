/*
 * Spins whichever rotors are set on each frame, and moves the whole object while move is true.
 */
#include "props/Helicopter.h"

#include "platform/core/Engine.h"

namespace game {

void Helicopter::OnUpdate() {
    const float deltaTime = engine().time().deltaTime();
    if (topFan) topFan->transform().Rotate({0.0f, 2000.0f * deltaTime, 0.0f});
    if (backFan) backFan->transform().Rotate({2000.0f * deltaTime, 0.0f, 0.0f});
    // Speed applies to x and y each, so 10 gives about 14.1 units per second along the diagonal.
    if (move) transform().Translate(glm::vec3(speed, speed, 0.0f) * deltaTime);
}

}  // namespace game
