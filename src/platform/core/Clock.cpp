#include "platform/core/Clock.h"

#include <thread>

namespace engine {

float RealClock::NextFrame(int targetFrameRate) {
#ifdef __EMSCRIPTEN__
    // The browser paces the frames by its animation frames; a wait here would block the page.
    const bool displayPaces = true;
#else
    const bool displayPaces = displayRate_ > 0 && targetFrameRate >= displayRate_;
#endif
    if (targetFrameRate > 0 && !first_ && !displayPaces) {
        const auto due = last_ + std::chrono::duration_cast<SteadyClock::duration>(
                                     std::chrono::duration<double>(1.0 / targetFrameRate));
        std::this_thread::sleep_until(due);
    }
    const auto now = SteadyClock::now();
    const float seconds = first_ ? 0.0f : std::chrono::duration<float>(now - last_).count();
    last_ = now;
    first_ = false;
    return seconds;
}

}  // namespace engine
