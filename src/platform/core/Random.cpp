#include "platform/core/Random.h"

namespace engine {

int Random::Range(int min, int max) {
    if (max <= min) return min;
    return std::uniform_int_distribution<int>(min, max - 1)(generator_);
}

float Random::Range(float min, float max) {
    if (max <= min) return min;
    // uniform_real_distribution excludes the upper bound; step onto it so max itself can come.
    return std::uniform_real_distribution<float>(min, std::nextafter(max, max + 1.0f))(generator_);
}

}  // namespace engine
