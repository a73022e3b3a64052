#pragma once

#include "platform/core/Component.h"

namespace game {

// An enemy of a level stop.
class Enemy : public engine::Component {};

}  // namespace game
