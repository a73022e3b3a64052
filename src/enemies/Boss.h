#pragma once

#include "platform/core/Component.h"

namespace game {

// The boss of a boss level.
class Boss : public engine::Component {};

}  // namespace game
