#pragma once

#include <string>

#include <glm/vec2.hpp>

#include "platform/ui/Graphic.h"
#include "platform/ui/Rect.h"

namespace engine {

// A line or lines of UTF-8 text placed in its element's rect by alignment, optionally outlined.
class Text final : public Graphic {
  public:
    enum class Anchor {
        UpperLeft,
        UpperCenter,
        UpperRight,
        MiddleLeft,
        MiddleCenter,
        MiddleRight,
        LowerLeft,
        LowerCenter,
        LowerRight
    };

    // Whether lines longer than the rect wrap onto the next line or run past its sides.
    enum class Overflow { Wrap, Overflow };

    std::string text;
    // Line height in canvas units.
    float fontSize = 36.0f;
    Anchor alignment = Anchor::UpperLeft;
    Overflow horizontalOverflow = Overflow::Wrap;
    Color outlineColor{0.0f, 0.0f, 0.0f, 1.0f};
    // Outline thickness in canvas units; 0 draws none.
    float outlineWidth = 0.0f;

    // The bottom-left corner of a block of `textSize` aligned in `rect` (screen pixels).
    glm::vec2 AlignedCorner(const Rect& rect, glm::vec2 textSize) const;
};

}  // namespace engine
