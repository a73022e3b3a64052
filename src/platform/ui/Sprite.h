#pragma once

#include <string>

#include "platform/ui/Rect.h"

namespace engine {

// A picture for an image: an image file (PNG, JPEG) and the part of it to show, in texture
// coordinates with the origin at the top left. An empty path is no picture.
struct Sprite {
    std::string texture;
    Rect uv{{0.0f, 0.0f}, {1.0f, 1.0f}};

    bool empty() const { return texture.empty(); }
    friend bool operator==(const Sprite&, const Sprite&) = default;
};

}  // namespace engine
