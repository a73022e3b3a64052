#pragma once

#include <glm/vec3.hpp>

#include "platform/core/Component.h"
#include "platform/core/Event.h"
#include "platform/core/Handle.h"
#include "platform/physics/Rigidbody.h"

namespace game {

// An armour piece fixed to an enemy's body part. A hit on it knocks it off as a loose body that
// shrinks away; higher layers are outer layers and come off first.
class Armor : public engine::Component {
  public:
    engine::Event<Armor&> onArmorReleased;
    int layer = 0;
    bool released = false;
    engine::Handle<engine::Rigidbody> rigid;

    // Knocks the piece off towards `direcionRelease` (a unit vector), once.
    void ArmorReleased(glm::vec3 direcionRelease);
};

// Orders armour pieces by layer, outermost (highest) first.
struct ArmorComparable {
    bool operator()(const Armor* a, const Armor* b) const { return a->layer > b->layer; }
};

}  // namespace game
