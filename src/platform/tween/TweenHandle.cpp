/*
 * Forwards each call, with the stored id, to the system that runs the tween. The handle owns
 * nothing, and copies of it steer the same tween. Ids are not reused, so a handle kept after its
 * tween ended cannot reach a newer one.
 */
#include "platform/tween/TweenHandle.h"

namespace engine {

TweenHandle& TweenHandle::SetEase(Ease ease) {
    if (system_) system_->SetEase(id_, ease);
    return *this;
}

TweenHandle& TweenHandle::SetDelay(float seconds) {
    if (system_) system_->SetDelay(id_, seconds);
    return *this;
}

TweenHandle& TweenHandle::SetIgnoreTimeScale(bool ignore) {
    if (system_) system_->SetIgnoreTimeScale(id_, ignore);
    return *this;
}

TweenHandle& TweenHandle::OnStep(std::function<void()> callback) {
    if (system_) system_->OnStep(id_, std::move(callback));
    return *this;
}

TweenHandle& TweenHandle::OnComplete(std::function<void()> callback) {
    if (system_) system_->OnComplete(id_, std::move(callback));
    return *this;
}

TweenHandle& TweenHandle::SetAutoKill(bool autoKill) {
    if (system_) system_->SetAutoKill(id_, autoKill);
    return *this;
}

void TweenHandle::PlayForward() {
    if (system_) system_->PlayForward(id_);
}

void TweenHandle::PlayBackwards() {
    if (system_) system_->PlayBackwards(id_);
}

void TweenHandle::Kill(bool complete) {
    if (system_) system_->Kill(id_, complete);
}

// A kept tween resting at its end still counts as active, since it can be played again.
bool TweenHandle::IsActive() const {
    return system_ && system_->IsActive(id_);
}

}  // namespace engine
