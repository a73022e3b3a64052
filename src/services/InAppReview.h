#pragma once

#include <memory>
#include <optional>
#include <string>

namespace game {

// A handle on one review flow, answered by the store.
struct ReviewInfo {
    int id = 0;
};

// One asynchronous step of the review flow: done once `isDone`, failed when `error` is set.
struct ReviewOperation {
    bool isDone = false;
    std::string error;
    std::optional<ReviewInfo> info;
};

// The store's in-app review prompt. Without a store on this platform a local prompt stands in:
// requests are answered at once and each launch is counted (while the engine runs).
class InAppReview {
  public:
    static std::shared_ptr<ReviewOperation> RequestReviewFlow();
    static std::shared_ptr<ReviewOperation> LaunchReviewFlow(const ReviewInfo& info);

    static int launched();

  private:
    struct Prompts {
        int launched = 0;
        int nextId = 1;
    };
    static Prompts& prompts();
};

}  // namespace game
