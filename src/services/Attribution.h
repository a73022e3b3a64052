#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace game {

// The attribution service's event tracking. Offline it keeps the tracked event tokens in order
// (the local event log); tokens are settings and never logged.
class Attribution {
  public:
    static void TrackEvent(std::string_view token);
    static const std::vector<std::string>& trackedEvents() { return tracked_; }
    static void Clear() { tracked_.clear(); }

  private:
    static inline std::vector<std::string> tracked_;
};

}  // namespace game
