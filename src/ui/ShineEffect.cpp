/*
 * Advances the band on scaled time, so it rests while the game is paused, and passes its position
 * to the image.
 */
#include "ui/ShineEffect.h"

#include "platform/core/Engine.h"
#include "platform/ui/Image.h"

namespace game {

void ShineEffect::OnUpdate() {
    shineloc += 0.5f * engine().time().deltaTime();
    if (shineloc >= 1.3f) shineloc = -0.4f;
    if (engine::Image* image = GetComponent<engine::Image>())
        image->SetFloat("_ShineLocation", shineloc);
}

}  // namespace game
