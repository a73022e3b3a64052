#include "platform/ui/Canvas.h"

#include <algorithm>
#include <cmath>

#include "platform/core/Engine.h"
#include "platform/ui/LiveList.h"

namespace engine {

float Canvas::scaleFactor() const {
    const Screen& screen = engine().screen();
    if (referenceResolution.x <= 0.0f || referenceResolution.y <= 0.0f || screen.width <= 0 ||
        screen.height <= 0)
        return 1.0f;
    // Blending in log space keeps the scale symmetric: twice the width and half the height
    // with an even match gives 1.
    const float logWidth = std::log2(static_cast<float>(screen.width) / referenceResolution.x);
    const float logHeight = std::log2(static_cast<float>(screen.height) / referenceResolution.y);
    const float match = std::clamp(matchWidthOrHeight, 0.0f, 1.0f);
    return std::exp2(logWidth + (logHeight - logWidth) * match);
}

Rect Canvas::rootRect() const {
    const Screen& screen = engine().screen();
    return {{0.0f, 0.0f},
            glm::vec2(static_cast<float>(screen.width), static_cast<float>(screen.height)) /
                scaleFactor()};
}

void Canvas::OnEnable() {
    LiveList<Canvas>::Add(this);
}

void Canvas::OnDisable() {
    LiveList<Canvas>::Remove(this);
}

}  // namespace engine
