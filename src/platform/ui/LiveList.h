#pragma once

#include <algorithm>
#include <vector>

namespace engine {

class Engine;

// The live instances of one UI component type, in the order they went live. Components add
// themselves when enabled and leave when disabled (destruction disables them first), so the list
// never holds a dead one; it spans engines, so readers filter by their engine.
template <class T>
class LiveList {
  public:
    static void Add(T* item) { items().push_back(item); }
    static void Remove(T* item) { std::erase(items(), item); }
    template <class Visit>
    static void ForEach(const Engine& engine, Visit&& visit) {
        for (T* item : items()) {
            if (&item->engine() == &engine) visit(*item);
        }
    }

    static T* First(const Engine& engine) {
        for (T* item : items()) {
            if (&item->engine() == &engine) return item;
        }
        return nullptr;
    }

  private:
    static std::vector<T*>& items() {
        static std::vector<T*> list;
        return list;
    }
};

}  // namespace engine
