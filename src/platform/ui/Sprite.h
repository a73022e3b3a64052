#pragma once

#include <string>

#include "platform/core/FieldCodec.h"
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

// A sprite in a file: its image file's path, or {"texture": path, "uv": [minX, minY, maxX, maxY]}
// for part of it; null for none.
template <>
struct FieldCodec<Sprite> {
    static bool Read(const Json& in, Sprite& out, FieldContext& context);
    static void Write(Json& out, const Sprite& value, FieldContext& context);
};

}  // namespace engine
