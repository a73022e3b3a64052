#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "platform/core/Clock.h"

namespace app {

// A clock whose frame steps are whole microseconds, so that they can be written down and
// played again exactly: the wall clock's frames while a window's run may be recorded, or a
// recording's steps on replay (then 1/60 s frames, as the fixed clock's, once they run out).
// Either way the run repeats from its steps, so the engine treats it as a repeatable clock (scene
// loads go by object counts, not by the time a frame can spare).
class SteppedClock final : public engine::Clock {
  public:
    static std::unique_ptr<SteppedClock> OnWallClock();
    static std::unique_ptr<SteppedClock> Replaying(std::vector<uint32_t> steps);

    float NextFrame(int targetFrameRate) override;
    bool repeatable() const override { return true; }
    void SetDisplayPacing(int refreshRate) override;

    // The step the last frame took, in microseconds.
    uint32_t lastStep() const { return lastStep_; }
    // Whether its frames follow the wall clock (and so need writing down to repeat).
    bool onWallClock() const { return wallClock_ != nullptr; }

    static float Seconds(uint32_t microseconds);

  private:
    std::unique_ptr<engine::RealClock> wallClock_;
    std::vector<uint32_t> steps_;
    std::size_t next_ = 0;
    uint32_t lastStep_ = 0;
};

}  // namespace app
