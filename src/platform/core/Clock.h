#pragma once

#include <chrono>

namespace engine {

// Source of frame durations. Headless runs use a fixed frame time so that a run repeats exactly.
class Clock {
  public:
    virtual ~Clock() = default;
    // Seconds since the previous frame began; may wait to hold the target frame rate.
    virtual float NextFrame(int targetFrameRate) = 0;
    // A clock whose frames do not depend on the wall clock: a run on it repeats exactly.
    virtual bool repeatable() const { return false; }
    // The display presents at most `refreshRate` frames a second and blocks for the rest
    // (vsync): a target at or above that rate is left to it rather than waited for twice.
    virtual void SetDisplayPacing(int /*refreshRate*/) {}
};

class FixedClock final : public Clock {
  public:
    explicit FixedClock(float frameSeconds = 1.0f / 60.0f) : frameSeconds_(frameSeconds) {}
    float NextFrame(int) override { return frameSeconds_; }
    bool repeatable() const override { return true; }

  private:
    float frameSeconds_;
};

class RealClock final : public Clock {
  public:
    float NextFrame(int targetFrameRate) override;
    void SetDisplayPacing(int refreshRate) override { displayRate_ = refreshRate; }

  private:
    using SteadyClock = std::chrono::steady_clock;
    SteadyClock::time_point last_ = SteadyClock::now();
    bool first_ = true;
    int displayRate_ = 0;
};

}  // namespace engine
