#include "services/Attribution.h"

#include "platform/log/Log.h"

namespace game {

void Attribution::TrackEvent(std::string_view token) {
    if (token.empty()) {
        engine::Log::Warning("Attribution: an event without a token is not tracked");
        return;
    }
    tracked_.emplace_back(token);
    engine::Log::Debug("Attribution: event {} tracked", tracked_.size());
}

}  // namespace game
