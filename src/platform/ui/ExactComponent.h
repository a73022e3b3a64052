#pragma once

#include <type_traits>
#include <typeinfo>

#include "platform/core/GameObject.h"

namespace engine {

// The first component of exactly type T on an object. For the final UI types the per-frame
// passes look up on every element: a type comparison instead of a failing dynamic_cast per
// component.
template <class T>
T* ExactComponent(const GameObject& object) {
    static_assert(std::is_final_v<T>, "only a final type is found by its exact type");
    for (const auto& component : object.components()) {
        if (typeid(*component) == typeid(T)) return static_cast<T*>(component.get());
    }
    return nullptr;
}

}  // namespace engine
