/*
 * Counts touches on the advert and remembers the latest one; positions are stored unclamped.
 */
#include "services/InMenuAdUnit.h"

#include "platform/log/Log.h"

namespace game {

void InMenuAdUnit::Interact(glm::vec2 position) {
    ++interactions_;
    lastPosition_ = position;
    engine::Log::Info("in-menu advert touched at ({:.2f}, {:.2f})", position.x, position.y);
}

}  // namespace game
