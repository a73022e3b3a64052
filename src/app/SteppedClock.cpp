/*
 * Rounds each frame's step to whole microseconds and derives the returned seconds from that
 * integer, so a step written down and replayed gives the same float again.
 */
#include "app/SteppedClock.h"

#include <algorithm>
#include <cmath>

namespace app {

namespace {

constexpr uint32_t kFixedStep = 16667;  // 1/60 s, as the fixed clock steps
// An hour is 3,600,000,000 microseconds, which still fits a uint32_t (at most 4,294,967,295).
constexpr double kMaxStepSeconds = 3600.0;

}  // namespace

std::unique_ptr<SteppedClock> SteppedClock::OnWallClock() {
    auto clock = std::make_unique<SteppedClock>();
    clock->wallClock_ = std::make_unique<engine::RealClock>();
    return clock;
}

std::unique_ptr<SteppedClock> SteppedClock::Replaying(std::vector<uint32_t> steps) {
    auto clock = std::make_unique<SteppedClock>();
    clock->steps_ = std::move(steps);
    return clock;
}

float SteppedClock::Seconds(uint32_t microseconds) {
    return static_cast<float>(microseconds * 1e-6);
}

float SteppedClock::NextFrame(int targetFrameRate) {
    if (wallClock_) {
        const double seconds =
            std::clamp<double>(wallClock_->NextFrame(targetFrameRate), 0.0, kMaxStepSeconds);
        lastStep_ = static_cast<uint32_t>(std::llround(seconds * 1e6));
        return Seconds(lastStep_);
    }
    // Past the recorded steps the frames are the fixed clock's, to the float.
    if (next_ >= steps_.size()) {
        // The frame itself is 1/60 s, not Seconds(16667), which would be 0.016667; lastStep_ can
        // only hold the rounded step.
        lastStep_ = kFixedStep;
        return 1.0f / 60.0f;
    }
    lastStep_ = steps_[next_++];
    return Seconds(lastStep_);
}

void SteppedClock::SetDisplayPacing(int refreshRate) {
    if (wallClock_) wallClock_->SetDisplayPacing(refreshRate);
}

}  // namespace app
