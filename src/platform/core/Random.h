#pragma once

#include <cstdint>
#include <random>

namespace engine {

// The game's random source. Seeded, so a headless run with the same seed repeats exactly.
class Random {
  public:
    explicit Random(uint32_t seed = 1) : generator_(seed) {}

    void Seed(uint32_t seed) { generator_.seed(seed); }
    // A whole number in [min, max): the upper bound is excluded. Answers min when max <= min.
    int Range(int min, int max);
    // A float in [min, max].
    float Range(float min, float max);
    // A float in [0, 1].
    float Value() { return Range(0.0f, 1.0f); }

  private:
    std::mt19937 generator_;
};

}  // namespace engine
