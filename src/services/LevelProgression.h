#pragma once

#include <string>

namespace game {

// A level progression record queued for analytics.
struct LevelProgression {
    int state = 0;  // 0 started, 1 completed, 2 failed
    std::string v_LevelName;
};

}  // namespace game
