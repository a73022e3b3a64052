#pragma once

#include <algorithm>
#include <functional>
#include <utility>
#include <vector>

#include "platform/core/Handle.h"

namespace engine {

// A multicast event: any number of subscribers, raised in subscription order. A subscriber may
// subscribe or unsubscribe while it is being told: one added then is told from the next raise on,
// one removed then is not told again. Raising allocates nothing.
//
// A subscription made for an owner (a component whose callback captures it) ends by itself when
// the owner is destroyed, so its callback never runs on a freed owner.
template <class... Args>
class Event {
  public:
    using Callback = std::function<void(Args...)>;

    // Returns an id for Unsubscribe.
    int Subscribe(Callback callback) { return Add({nextId_, std::move(callback), {}, false}); }
    int Subscribe(const Object& owner, Callback callback) {
        return Add({nextId_, std::move(callback), &owner, true});
    }
    void Unsubscribe(int id) {
        End([id](const Subscriber& subscriber) { return subscriber.id == id; });
    }
    void Clear() {
        End([](const Subscriber&) { return true; });
    }
    bool Empty() const {
        return std::none_of(subscribers_.begin(), subscribers_.end(), Active) &&
               std::none_of(added_.begin(), added_.end(), Active);
    }

    void Raise(Args... args) const {
        ++raising_;
        for (const Subscriber& subscriber : subscribers_) {
            if (Active(subscriber)) subscriber.callback(args...);
        }
        --raising_;
        Compact();
    }

  private:
    struct Subscriber {
        int id;
        Callback callback;
        Handle<const Object> owner;
        bool owned;
    };

    static bool Active(const Subscriber& subscriber) {
        return subscriber.id != 0 && (!subscriber.owned || subscriber.owner);
    }
    int Add(Subscriber subscriber) {
        // The list a raise is walking does not move: newcomers wait beside it.
        (raising_ > 0 ? added_ : subscribers_).push_back(std::move(subscriber));
        return nextId_++;
    }
    template <class Match>
    void End(Match match) {
        for (auto* list : {&subscribers_, &added_}) {
            for (Subscriber& subscriber : *list) {
                if (match(subscriber)) subscriber.id = 0;
            }
        }
        Compact();
    }
    // Ended subscriptions leave, and newcomers join, once no raise is walking the list.
    void Compact() const {
        if (raising_ > 0) return;
        std::erase_if(subscribers_, [](const Subscriber& entry) { return !Active(entry); });
        for (Subscriber& subscriber : added_)
            subscribers_.push_back(std::move(subscriber));
        added_.clear();
    }

    // Raising is const to its callers; ending subscriptions as it goes is bookkeeping.
    mutable std::vector<Subscriber> subscribers_, added_;
    mutable int raising_ = 0;
    int nextId_ = 1;
};

}  // namespace engine
