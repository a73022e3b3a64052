#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace engine {

// A sound held in memory: mono 16-bit samples.
struct AudioClip {
    std::string name;
    int sampleRate = 22050;
    std::vector<int16_t> samples;

    float length() const { return sampleRate > 0 ? float(samples.size()) / sampleRate : 0.0f; }
};

}  // namespace engine
