#include "platform/core/Time.h"

#include <algorithm>

namespace engine {

void Time::BeginFrame(float unscaledSeconds) {
    ++frameCount_;
    unscaledDeltaTime_ = std::max(0.0f, unscaledSeconds);
    unscaledTime_ += unscaledDeltaTime_;
    // A long stall (a debugger, a slow load) must not turn into a burst of catch-up steps.
    deltaTime_ = std::min(unscaledDeltaTime_, maximumDeltaTime_) * timeScale_;
    time_ += deltaTime_;
}

bool Time::NextFixedStep() {
    // Fixed time trails scaled time and catches up in whole steps; the small tolerance keeps
    // float rounding from dropping a step that is exactly due.
    if (fixedTime_ + fixedDeltaTime_ > time_ + 1e-7) return false;
    fixedTime_ += fixedDeltaTime_;
    inFixedStep_ = true;
    return true;
}

}  // namespace engine
