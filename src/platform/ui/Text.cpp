#include "platform/ui/Text.h"

namespace engine {

glm::vec2 Text::AlignedCorner(const Rect& rect, glm::vec2 textSize) const {
    const int index = static_cast<int>(alignment);
    // Columns left, centre, right; rows upper, middle, lower (y grows upwards).
    const float across = static_cast<float>(index % 3) * 0.5f;
    const float down = static_cast<float>(index / 3) * 0.5f;
    const glm::vec2 slack = rect.size() - textSize;
    return {rect.min.x + slack.x * across, rect.min.y + slack.y * (1.0f - down)};
}

}  // namespace engine
