#pragma once

#include <cstddef>
#include <functional>
#include <vector>

#include "platform/core/Event.h"
#include "platform/ui/PersistentCall.h"

namespace engine {

// What a control raises (a click, a new value): the calls bound in data, then the listeners
// added by code, in the order they were added.
template <class... Args>
class UiEvent {
  public:
    std::vector<PersistentCall> persistentCalls;

    // Returns an id for RemoveListener. A listener added for an owner (the component its
    // callback captures) is removed by itself when the owner is destroyed.
    int AddListener(std::function<void(Args...)> listener) {
        return listeners_.Subscribe(std::move(listener));
    }
    int AddListener(const Object& owner, std::function<void(Args...)> listener) {
        return listeners_.Subscribe(owner, std::move(listener));
    }
    void RemoveListener(int id) { listeners_.Unsubscribe(id); }
    // Removes the code listeners; the calls bound in data stay.
    void RemoveAllListeners() { listeners_.Clear(); }

    void Invoke(Args... args) const {
        // A handler may rebind the list (a panel rebinding its buttons): walked by index, up to
        // the count at the start, and a call touches nothing of itself once it has called.
        const std::size_t count = persistentCalls.size();
        for (std::size_t i = 0; i < count && i < persistentCalls.size(); ++i)
            persistentCalls[i].Invoke();
        listeners_.Raise(args...);
    }

  private:
    Event<Args...> listeners_;
};

// An event in a file is the list of its calls bound in data; code listeners are not written.
template <class... Args>
struct FieldCodec<UiEvent<Args...>> {
    static bool Read(const Json& in, UiEvent<Args...>& out, FieldContext& context) {
        return FieldCodec<std::vector<PersistentCall>>::Read(in, out.persistentCalls, context);
    }
    static void Write(Json& out, const UiEvent<Args...>& value, FieldContext& context) {
        FieldCodec<std::vector<PersistentCall>>::Write(out, value.persistentCalls, context);
    }
};

}  // namespace engine
