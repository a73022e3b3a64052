#pragma once

#include <cstdint>

namespace engine {

// A set of the 32 object layers, one bit each; physics queries and cameras filter by it.
struct LayerMask {
    uint32_t value = ~0u;

    static constexpr LayerMask Everything() { return {~0u}; }
    static constexpr LayerMask Nothing() { return {0u}; }
    static constexpr LayerMask Of(int layer) { return {1u << (layer & 31)}; }

    constexpr bool Contains(int layer) const { return (value >> (layer & 31)) & 1u; }
    friend constexpr bool operator==(LayerMask, LayerMask) = default;
};

}  // namespace engine
