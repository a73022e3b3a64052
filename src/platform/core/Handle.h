#pragma once

#include <cstddef>
#include <type_traits>

#include "platform/core/Object.h"

namespace engine {

// Weak reference to an engine object. Never dangles: once the target is destroyed the handle
// resolves to nullptr and compares equal to none. Hold these across frames, never raw pointers.
template <class T>
class Handle {
  public:
    Handle() = default;
    Handle(std::nullptr_t) {}
    Handle(T* target) : id_(target ? static_cast<const Object*>(target)->Id() : ObjectId{}) {}
    template <class U, class = std::enable_if_t<std::is_base_of_v<T, U>>>
    Handle(const Handle<U>& other) : Handle(other.Get()) {}

    T* Get() const { return static_cast<T*>(ObjectTable::Resolve(id_)); }
    T* operator->() const { return Get(); }
    T& operator*() const { return *Get(); }
    explicit operator bool() const { return Get() != nullptr; }

    bool operator==(std::nullptr_t) const { return Get() == nullptr; }
    // Two handles are equal when they name the same live object, or are both none.
    template <class U>
    bool operator==(const Handle<U>& other) const {
        return static_cast<const Object*>(Get()) == static_cast<const Object*>(other.Get());
    }
    bool operator==(const T* other) const { return Get() == other; }

    ObjectId Id() const { return id_; }

  private:
    ObjectId id_;
};

}  // namespace engine
