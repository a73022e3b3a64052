#pragma once

namespace engine {

// A linear RGBA colour, components in [0, 1] (values above 1 are allowed for emissive looks).
struct Color {
    float r = 1.0f;
    float g = 1.0f;
    float b = 1.0f;
    float a = 1.0f;

    friend bool operator==(const Color&, const Color&) = default;
};

}  // namespace engine
