#pragma once

namespace game {

enum class HapticType { LightImpact, MediumImpact, HeavyImpact };

// The three impact presets. Until a device backend is wired, requests are counted.
class Haptics {
  public:
    static void Play(HapticType type) { ++played_[static_cast<int>(type)]; }
    static int played(HapticType type) { return played_[static_cast<int>(type)]; }
    static void Reset() { played_[0] = played_[1] = played_[2] = 0; }

  private:
    static inline int played_[3] = {0, 0, 0};
};

}  // namespace game
