#pragma once

#include "platform/core/Component.h"

namespace game {

// The strand of a missed shot.
class NullRope : public engine::Component {};

}  // namespace game
