#pragma once

#include "platform/core/Component.h"
#include "platform/core/Handle.h"
#include "platform/physics/Rigidbody.h"

namespace game {

// Something the hero's activation range switches off while it is far away: a disabled component
// runs no frame step, and its `_rigidbody`, when set, is put to sleep.
class ScriptRange : public engine::Component {
  public:
    engine::Handle<engine::Rigidbody> _rigidbody;
};

}  // namespace game
