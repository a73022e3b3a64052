/*
 * Steps the quality down until the median of a level's timed frames fits the budget.
 */
#include "platform/render/QualityWarmUp.h"

#include <algorithm>

namespace engine {

void QualityWarmUp::Add(float seconds) {
    if (done_) return;
    // Frames 0 to 4 give a negative slot and are skipped; frames 5 to 13 fill slots 0 to 8.
    const int timed = frame_++ - kUntimedFrames;
    if (timed < 0) return;
    times_[std::size_t(timed)] = seconds;
    if (timed + 1 < kTimedFrames) return;
    auto middle = times_.begin() + kTimedFrames / 2;
    std::nth_element(times_.begin(), middle, times_.end());
    if (*middle <= budget_ || quality_ == RenderQuality::Low) {
        done_ = true;
        return;
    }
    quality_ = quality_ == RenderQuality::High ? RenderQuality::Medium : RenderQuality::Low;
    frame_ = 0;
}

}  // namespace engine
