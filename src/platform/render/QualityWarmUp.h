#pragma once

#include <array>

#include "platform/render/RenderQuality.h"

namespace engine {

// Picks a render quality from the frame times of a short warm-up: each level, from high down, is
// drawn for a few frames, and the first whose median frame fits the budget is kept (low when none
// does). The first frames after a change are not timed: they make buffers and draw shadow maps.
class QualityWarmUp {
  public:
    static constexpr int kUntimedFrames = 5;
    static constexpr int kTimedFrames = 9;

    explicit QualityWarmUp(float frameBudgetSeconds) : budget_(frameBudgetSeconds) {}

    // The level to draw the next frame at; the choice once done().
    RenderQuality quality() const { return quality_; }
    bool done() const { return done_; }
    // The time a frame drawn at quality() took.
    void Add(float seconds);

  private:
    float budget_;
    RenderQuality quality_ = RenderQuality::High;
    int frame_ = 0;
    std::array<float, kTimedFrames> times_{};
    bool done_ = false;
};

}  // namespace engine
