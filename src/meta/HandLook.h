#pragma once

#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Handle.h"
#include "platform/render/MeshRenderer.h"

namespace engine {
class Material;
}

namespace game {

// The renderers of a pair of hands that wear a skin, listed by the part of the skin each shows,
// so the hands' geometry can change with only these lists following it. A skin's materials are,
// in order, the glove's, the cuff's and the sleeve's; `palms` take the skin's hand shape.
class HandLook : public engine::Component {
  public:
    std::vector<engine::Handle<engine::MeshRenderer>> glove, cuff, sleeve, palms;
};

}  // namespace game
