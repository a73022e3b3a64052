#pragma once

#include <functional>

#include "platform/tween/Ease.h"
#include "platform/tween/TweenSystem.h"

namespace engine {

// A running tween, as its starter holds it: settings chain (`.SetEase(Ease::OutBack)
// .OnComplete(...)`), and every call on a finished, killed or empty handle does nothing.
class TweenHandle {
  public:
    TweenHandle() = default;
    TweenHandle(TweenSystem* system, TweenId id) : system_(system), id_(id) {}

    TweenHandle& SetEase(Ease ease);
    TweenHandle& SetDelay(float seconds);
    // Runs on unscaled time, so it plays on while the game is paused.
    TweenHandle& SetIgnoreTimeScale(bool ignore = true);
    TweenHandle& OnStep(std::function<void()> callback);
    TweenHandle& OnComplete(std::function<void()> callback);
    // Kept (false): the tween stays at its end instead of dying, to be played again.
    TweenHandle& SetAutoKill(bool autoKill);

    void PlayForward();
    void PlayBackwards();

    void Kill(bool complete = false);
    bool IsActive() const;

  private:
    TweenSystem* system_ = nullptr;
    TweenId id_ = 0;
};

}  // namespace engine
