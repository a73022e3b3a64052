#include "platform/ui/Image.h"

#include <algorithm>
#include <cmath>

namespace engine {

namespace {

// The point where a ray from the centre at `degrees` leaves the square [-1, 1]², mapped onto
// the rect: radial fills sweep angles of the rect's own square, as a clock face stretched over it.
glm::vec2 BoundaryPoint(const Rect& rect, float degrees) {
    const float radians = glm::radians(degrees);
    const glm::vec2 direction(std::cos(radians), std::sin(radians));
    const glm::vec2 square = direction / std::max(std::abs(direction.x), std::abs(direction.y));
    return rect.center() + square * rect.size() * 0.5f;
}

// The share shown: clamped to 0..1, and nothing for a share of nothing (NaN, from 0 / 0).
float ShownShare(float fillAmount) {
    return std::isnan(fillAmount) ? 0.0f : std::clamp(fillAmount, 0.0f, 1.0f);
}

}  // namespace

Rect Image::FilledRect(const Rect& rect) const {
    if (type != Type::Filled || fillMethod == FillMethod::Radial360) return rect;
    const float amount = ShownShare(fillAmount);
    const int axis = fillMethod == FillMethod::Horizontal ? 0 : 1;
    Rect filled = rect;
    const float length = rect.size()[axis] * amount;
    if (fillOrigin == 0)
        filled.max[axis] = rect.min[axis] + length;
    else
        filled.min[axis] = rect.max[axis] - length;
    return filled;
}

void Image::RadialFan(const Rect& rect, std::vector<glm::vec2>& fan) const {
    fan.clear();
    const float amount = ShownShare(fillAmount);
    if (!isRadial() || amount <= 0.0f) return;
    static constexpr float kStartDegrees[] = {-90.0f, 0.0f, 90.0f, 180.0f};
    const float start = kStartDegrees[std::clamp(fillOrigin, 0, 3)];
    const float direction = fillClockwise ? -1.0f : 1.0f;
    const float end = start + direction * 360.0f * amount;

    fan.push_back(rect.center());
    fan.push_back(BoundaryPoint(rect, start));
    // Every corner the sweep passes is a vertex, so the fan follows the rect's edges exactly.
    for (float angle = start;;) {
        const float steps = (angle - 45.0f) / 90.0f;
        const float corner =
            45.0f + 90.0f * (direction > 0.0f ? std::floor(steps) + 1.0f : std::ceil(steps) - 1.0f);
        if (direction * (corner - end) >= 0.0f) break;
        fan.push_back(BoundaryPoint(rect, corner));
        angle = corner;
    }
    fan.push_back(BoundaryPoint(rect, end));
}

void Image::SetFloat(std::string_view property, float value) {
    for (auto& [name, held] : floats_)
        if (name == property) {
            held = value;
            return;
        }
    floats_.emplace_back(property, value);
}

std::optional<float> Image::GetFloat(std::string_view property) const {
    for (const auto& [name, held] : floats_)
        if (name == property) return held;
    return std::nullopt;
}

}  // namespace engine
