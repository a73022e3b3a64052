#include "platform/ui/Graphic.h"

namespace engine {

Color Graphic::DrawnColor(float alpha) const {
    Color drawn = color * stateTint_;
    drawn.a *= alpha;
    return drawn;
}

Color operator*(const Color& a, const Color& b) {
    return {a.r * b.r, a.g * b.g, a.b * b.b, a.a * b.a};
}

}  // namespace engine
