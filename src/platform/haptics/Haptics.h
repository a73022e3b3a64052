#pragma once

#include <array>

#include "platform/core/EngineSystem.h"

struct _SDL_Haptic;

namespace engine {

enum class HapticImpact { Light, Medium, Heavy };

// Impact feedback: a short rumble of the preset's strength on the first haptic device that can
// rumble (in a browser, a vibration of the preset's length where navigator.vibrate exists). Without
// one nothing is played and the request is counted, so tests and headless runs can see what would
// have been felt. Callers check the player's vibration setting first.
class Haptics final : public EngineSystem {
  public:
    explicit Haptics(bool openDevice);
    ~Haptics() override;
    Haptics(const Haptics&) = delete;
    Haptics& operator=(const Haptics&) = delete;

    bool hasDevice() const { return device_ != nullptr || vibrates_; }
    void Play(HapticImpact impact);
    // Requests that found no device, by preset.
    int unplayed(HapticImpact impact) const { return unplayed_[static_cast<int>(impact)]; }

  private:
    bool started_ = false;
    _SDL_Haptic* device_ = nullptr;
    bool vibrates_ = false;
    std::array<int, 3> unplayed_{};
};

}  // namespace engine
