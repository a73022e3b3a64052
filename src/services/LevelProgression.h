#pragma once

#include <map>
#include <string>

namespace game {

// A level progression record queued for analytics.
struct LevelProgression {
    int state = 0;  // 0 started, 1 completed, 2 failed
    std::string v_LevelName;

    std::map<std::string, std::string> getDictionaty() const {
        return {{"LevelName", v_LevelName}};
    }
};

}  // namespace game
