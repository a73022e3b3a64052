/*
 * Every request completes before it is returned, so callers polling `isDone` see it true at once.
 * The running count and next id belong to the current engine.
 */
#include "services/InAppReview.h"

#include "platform/core/Engine.h"
#include "platform/log/Log.h"

namespace game {

InAppReview::Prompts& InAppReview::prompts() {
    return engine::CurrentEngineState<Prompts>();
}

int InAppReview::launched() {
    return prompts().launched;
}

std::shared_ptr<ReviewOperation> InAppReview::RequestReviewFlow() {
    auto request = std::make_shared<ReviewOperation>();
    // Ids start at 1, so 0 stays the value of a default ReviewInfo.
    request->info = ReviewInfo{prompts().nextId++};
    request->isDone = true;
    return request;
}

std::shared_ptr<ReviewOperation> InAppReview::LaunchReviewFlow(const ReviewInfo& info) {
    engine::Log::Debug("In-app review {}: the local prompt stands in for the store's", info.id);
    ++prompts().launched;
    auto launch = std::make_shared<ReviewOperation>();
    launch->isDone = true;
    return launch;
}

}  // namespace game
