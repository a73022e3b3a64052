#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include <glm/vec2.hpp>

#include "platform/ui/Graphic.h"
#include "platform/ui/Rect.h"
#include "platform/ui/Sprite.h"

namespace engine {

// A coloured picture over its element's rect: a sprite tinted by color, or without one a plain
// shape with rounded corners. A filled image shows only fillAmount of itself (bars, timers).
class Image final : public Graphic {
  public:
    enum class Type { Simple, Filled };
    enum class FillMethod { Horizontal, Vertical, Radial360 };

    Sprite sprite;
    // Corner radius of the plain shape, in canvas units.
    float cornerRadius = 0.0f;
    Type type = Type::Simple;
    FillMethod fillMethod = FillMethod::Horizontal;
    // Where the fill starts: horizontal 0 left, 1 right; vertical 0 bottom, 1 top; radial
    // 0 bottom, 1 right, 2 top, 3 left.
    int fillOrigin = 0;
    bool fillClockwise = true;
    // Read clamped to [0, 1].
    float fillAmount = 1.0f;

    // The image's material floats, by property name. The drawer reads "_ShineLocation": where a
    // light band crosses the image, 0 at its left edge and 1 at its right.
    void SetFloat(std::string_view property, float value);
    std::optional<float> GetFloat(std::string_view property) const;

    // The part of `rect` a horizontal or vertical fill shows; the whole rect unless filled.
    Rect FilledRect(const Rect& rect) const;
    // A radial fill as a triangle fan over `rect`: the centre, then the boundary from the fill's
    // start to its end. Empty when nothing is filled.
    void RadialFan(const Rect& rect, std::vector<glm::vec2>& fan) const;
    bool isRadial() const { return type == Type::Filled && fillMethod == FillMethod::Radial360; }

  private:
    std::vector<std::pair<std::string, float>> floats_;
};

}  // namespace engine
