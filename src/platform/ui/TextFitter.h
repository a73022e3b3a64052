#pragma once

#include <functional>
#include <string_view>
#include <vector>

#include <glm/vec2.hpp>

#include "platform/ui/Rect.h"

namespace engine {

class Text;

// The size a text is drawn at so that its lines stay inside its rect: the size it asks for when
// they fit there, else the largest smaller one that fits, down to a floor.
class TextFitter {
  public:
    // How far below its authored size a text may shrink to fit (a word longer in English, say).
    static constexpr float kSmallestShare = 0.6f;

    // The drawn width of a piece of one line at a text height.
    using Measure = std::function<float(std::string_view piece, float size)>;

    // Breaks `text` into `lines` (wrapped to the box's width when `wrap`) at the largest size
    // from `wanted` down to `smallest` at which every line is as wide as the box at most and the
    // lines together as high; returns it (`smallest` when none fits).
    static float Fit(std::string_view text, bool wrap, glm::vec2 box, float wanted, float smallest,
                     const Measure& measure, std::vector<std::string_view>& lines);
    // A Text showing `shown` in its screen rect, at its authored size times the canvas's scale
    // and `textScale`, as far as it fits, down to kSmallestShare of the authored (a text let run
    // past its sides never shrinks).
    static float Fit(const Text& text, std::string_view shown, const Rect& rect, float canvasScale,
                     float textScale, const Measure& measure, std::vector<std::string_view>& lines);
    // Whether lines of `size` fit the box.
    static bool Fits(const std::vector<std::string_view>& lines, glm::vec2 box, float size,
                     const Measure& measure);
};

}  // namespace engine
