#pragma once

#include "platform/core/Component.h"

namespace engine {

// Clips the element's children to its rect, for drawing and for the pointer alike (a scroll
// view's viewport).
class RectMask2D final : public Component {};

}  // namespace engine
