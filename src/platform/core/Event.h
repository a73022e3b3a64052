#pragma once

#include <functional>
#include <utility>
#include <vector>

namespace engine {

// A multicast event: any number of subscribers, raised in subscription order. Raising works on a
// copy of the list, so a subscriber may subscribe or unsubscribe while it is being told.
template <class... Args>
class Event {
  public:
    using Callback = std::function<void(Args...)>;

    int Subscribe(Callback callback) {
        subscribers_.emplace_back(nextId_, std::move(callback));
        return nextId_++;
    }
    void Unsubscribe(int id) {
        std::erase_if(subscribers_, [id](const auto& entry) { return entry.first == id; });
    }
    void Clear() { subscribers_.clear(); }
    bool Empty() const { return subscribers_.empty(); }

    void Raise(Args... args) const {
        auto subscribers = subscribers_;
        for (auto& [id, callback] : subscribers)
            callback(args...);
    }

  private:
    std::vector<std::pair<int, Callback>> subscribers_;
    int nextId_ = 1;
};

}  // namespace engine
