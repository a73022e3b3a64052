#pragma once

#include <cstdint>
#include <vector>

namespace engine {

class Object;

// Identity of a live engine object: a slot and the generation the slot had when the object took
// it. Generation 0 is never handed out, so a default id is "none".
struct ObjectId {
    uint32_t index = 0;
    uint32_t generation = 0;

    bool operator==(const ObjectId&) const = default;
};

// Process-wide table from ids to live objects. A slot's generation moves on when its object is
// destroyed, so every id that named it stops resolving: that is what makes handles weak.
class ObjectTable {
  public:
    static ObjectId Register(Object* object);
    static void Unregister(ObjectId id);

    static Object* Resolve(ObjectId id) {
        if (id.index >= slots_.size()) return nullptr;
        const Slot& slot = slots_[id.index];
        return slot.generation == id.generation ? slot.object : nullptr;
    }

  private:
    struct Slot {
        Object* object = nullptr;
        uint32_t generation = 1;
    };
    static inline std::vector<Slot> slots_;
    static inline std::vector<uint32_t> freeSlots_;
};

}  // namespace engine
