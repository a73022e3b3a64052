/*
 * Multiplies color, state tint and the passed alpha; alphas 0.5, 0.5 and 1 draw at 0.25.
 */
#include "platform/ui/Graphic.h"

namespace engine {

Color Graphic::DrawnColor(float alpha) const {
    return {color.r * stateTint_.r, color.g * stateTint_.g, color.b * stateTint_.b,
            color.a * stateTint_.a * alpha};
}

}  // namespace engine
