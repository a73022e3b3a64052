#pragma once

#include "platform/core/Color.h"
#include "platform/core/Component.h"

namespace engine {

// Something a canvas draws in its element's rect. A raycast target is hit by the pointer and
// hides whatever lies below it from the pointer, whether or not anything handles its events.
class Graphic : public Component {
  public:
    Color color;
    bool raycastTarget = true;

    // The tint a selectable control applies for its state (pressed, disabled); it multiplies
    // color when drawn, so game code owns color and the control owns this.
    const Color& stateTint() const { return stateTint_; }
    void SetStateTint(const Color& tint) { stateTint_ = tint; }
    // color × state tint, with alpha times `alpha` (the canvas groups above).
    Color DrawnColor(float alpha) const;

  private:
    Color stateTint_;
};

}  // namespace engine
