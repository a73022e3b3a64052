#include "platform/ui/TextFitter.h"

#include "platform/ui/LineBreaker.h"
#include "platform/ui/Text.h"

namespace engine {
namespace {

// Half a pixel of slack, so rounding in the measure does not shrink a text that fits.
constexpr float kSlack = 0.5f;
// Each try is this much smaller than the last.
constexpr float kStep = 0.94f;

}  // namespace

bool TextFitter::Fits(const std::vector<std::string_view>& lines, glm::vec2 box, float size,
                      const Measure& measure) {
    if (size * static_cast<float>(lines.size()) > box.y + kSlack) return false;
    for (std::string_view line : lines)
        if (measure(line, size) > box.x + kSlack) return false;
    return true;
}

float TextFitter::Fit(std::string_view text, bool wrap, glm::vec2 box, float wanted, float smallest,
                      const Measure& measure, std::vector<std::string_view>& lines) {
    float size = wanted;
    for (;;) {
        LineBreaker::Break(
            text, wrap ? box.x : 0.0f,
            [&measure, size](std::string_view piece) { return measure(piece, size); }, lines);
        if (size <= smallest || Fits(lines, box, size, measure)) return size;
        size = size * kStep > smallest ? size * kStep : smallest;
    }
}

float TextFitter::Fit(const Text& text, std::string_view shown, const Rect& rect, float canvasScale,
                      float textScale, const Measure& measure,
                      std::vector<std::string_view>& lines) {
    const float authored = text.fontSize * canvasScale;
    // A text let run past its sides grows only as far as it fits, and never shrinks.
    const bool wrap = text.horizontalOverflow == Text::Overflow::Wrap;
    return Fit(shown, wrap, rect.size(), authored * textScale,
               wrap ? authored * kSmallestShare : authored, measure, lines);
}

}  // namespace engine
