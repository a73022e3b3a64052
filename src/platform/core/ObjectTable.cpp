/*
 * Hands out and retires slots in the shared id table, reusing the most recently freed slot before
 * growing it.
 */
#include "platform/core/ObjectTable.h"

namespace engine {

ObjectId ObjectTable::Register(Object* object) {
    uint32_t index;
    if (!freeSlots_.empty()) {
        index = freeSlots_.back();
        freeSlots_.pop_back();
    } else {
        index = static_cast<uint32_t>(slots_.size());
        slots_.emplace_back();
    }
    slots_[index].object = object;
    return {index, slots_[index].generation};
}

void ObjectTable::Unregister(ObjectId id) {
    if (Resolve(id) == nullptr) return;
    Slot& slot = slots_[id.index];
    slot.object = nullptr;
    // Wrapping round skips 0, which would match a default id.
    if (++slot.generation == 0) slot.generation = 1;
    freeSlots_.push_back(id.index);
}

}  // namespace engine
