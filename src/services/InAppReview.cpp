#include "services/InAppReview.h"

#include "platform/log/Log.h"

namespace game {

std::shared_ptr<ReviewOperation> InAppReview::RequestReviewFlow() {
    auto request = std::make_shared<ReviewOperation>();
    request->info = ReviewInfo{nextId_++};
    request->isDone = true;
    return request;
}

std::shared_ptr<ReviewOperation> InAppReview::LaunchReviewFlow(const ReviewInfo& info) {
    engine::Log::Debug("In-app review {}: the local prompt stands in for the store's", info.id);
    ++launched_;
    auto launch = std::make_shared<ReviewOperation>();
    launch->isDone = true;
    return launch;
}

}  // namespace game
