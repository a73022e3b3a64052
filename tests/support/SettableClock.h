#pragma once

#include <memory>

#include "platform/core/Clock.h"
#include "platform/core/Engine.h"

namespace testing_support {

// A fixed frame time that a test may change between frames, as a hitch does.
class SettableClock final : public engine::Clock {
  public:
    explicit SettableClock(float frameSeconds) : seconds(frameSeconds) {}
    float NextFrame(int) override { return seconds; }
    bool repeatable() const override { return true; }
    float seconds;
};

// An engine configuration on a SettableClock of `seconds` a frame; the engine's clock() is it.
inline engine::EngineConfig FramesOf(float seconds) {
    engine::EngineConfig config;
    config.clock = std::make_unique<SettableClock>(seconds);
    return config;
}

}  // namespace testing_support
