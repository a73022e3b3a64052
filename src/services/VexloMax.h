#pragma once

#include <functional>
#include <string>

namespace engine {
class Engine;
}

namespace game {

// The advert side of the services facade. Offline, a rewarded advert is the local one: a
// full-screen overlay on the caller's engine with a short countdown the player may skip.
class VexloMax {
  public:
    // Told the advert's status ("succeeded", "success" or "fail"), its placement and the value
    // the caller passed.
    using ResultAction =
        std::function<void(const std::string& status, const std::string& placement, int value)>;

    // A ready advert starts: "succeeded" at once, then "success" once it has been watched to the
    // end (a skipped one never answers again). Without a ready advert: "fail" at once.
    static void ShowRewarded(engine::Engine& engine, ResultAction result,
                             const std::string& placement, int value);
    // An advert is ready: the availability setting allows it and none is showing.
    static bool IsRewardedReady();
};

}  // namespace game
