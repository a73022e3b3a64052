#pragma once

#include <glm/vec2.hpp>

#include "platform/core/Component.h"
#include "platform/ui/Rect.h"

namespace engine {

// The root of a UI tree, drawn over the 3D frame. Its children are laid out in canvas units: the
// canvas spans the screen, scaled so that the reference resolution fits it, matching the width
// (0), the height (1) or a blend in between. Canvases draw in ascending sortingOrder, ties in the
// order they went live; a later one is on top and is hit first.
class Canvas final : public Component {
  public:
    glm::vec2 referenceResolution{540.0f, 960.0f};
    float matchWidthOrHeight = 0.0f;
    int sortingOrder = 0;

    // Screen pixels per canvas unit on the current screen.
    float scaleFactor() const;
    // The canvas's own rect in canvas units: the whole screen, from the origin.
    Rect rootRect() const;

  protected:
    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace engine
