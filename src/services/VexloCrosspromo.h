#pragma once

#include <functional>

namespace game {

// The cross-promotion service. Offline it has no video: availability answers false at once.
class VexloCrosspromo {
  public:
    static void CheckAvailability(const std::function<void(bool available)>& answer) {
        if (answer) answer(false);
    }
    static void PlayVideo(const std::function<void()>& finished) {
        if (finished) finished();
    }
};

}  // namespace game
