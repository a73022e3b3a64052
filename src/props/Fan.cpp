/*
 * Turns its object about z, scaled by the frame time so that speed holds at any frame rate.
 */
#include "props/Fan.h"

#include "platform/core/Engine.h"
#include "platform/core/Transform.h"

namespace game {

void Fan::OnUpdate() {
    transform().Rotate({0.0f, 0.0f, speed * engine().time().deltaTime()});
}

}  // namespace game
