#pragma once

#include "platform/core/Component.h"

namespace game {

// An object a web can take off what it hangs from. Grapped lets it go of its parent when
// `unparent` is set; both operations are there for kinds of object to extend.
class GrappedObject : public engine::Component {
  public:
    bool unparent = false;

    virtual void Grapped();
    virtual void OnReached() {}
};

}  // namespace game
