#pragma once

#include <cstdint>
#include <vector>

namespace engine {

// An RGBA image, 8 bits a channel, rows from the top. Textures for materials, and screenshots.
struct Texture {
    int width = 0;
    int height = 0;
    std::vector<uint8_t> pixels;  // width * height * 4 bytes

    uint32_t Pixel(int x, int y) const {
        const uint8_t* p = &pixels[(std::size_t(y) * width + x) * 4];
        return uint32_t(p[0]) << 24 | uint32_t(p[1]) << 16 | uint32_t(p[2]) << 8 | p[3];
    }
};

}  // namespace engine
