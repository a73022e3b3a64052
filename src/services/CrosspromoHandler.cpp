/*
 * Plays the cross-promotion video once the service reports one available, unless the component has
 * gone before that answer arrives.
 */
#include "services/CrosspromoHandler.h"

#include "platform/log/Log.h"
#include "services/VexloCrosspromo.h"

namespace game {

void CrosspromoHandler::PlayCrosspromo() {
    const engine::Handle<CrosspromoHandler> self = this;
    VexloCrosspromo::CheckAvailability([self](bool available) {
        if (!available || !self) return;
        VexloCrosspromo::PlayVideo([] { engine::Log::Info("Finished Playing Crosspromo Video"); });
    });
}

}  // namespace game
