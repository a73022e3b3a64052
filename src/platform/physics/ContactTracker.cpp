#include "platform/physics/ContactTracker.h"

#include <algorithm>

#include "platform/physics/Collider.h"
#include "platform/physics/CollisionListener.h"
#include "platform/physics/Rigidbody.h"

namespace engine {
namespace {

uint64_t KeyOf(const Collider& collider) {
    const ObjectId id = collider.Id();
    return (static_cast<uint64_t>(id.index) << 32) | id.generation;
}

glm::vec3 VelocityOf(const Collider& collider) {
    const Rigidbody* body = collider.attachedRigidbody();
    return body ? body->velocity : glm::vec3(0.0f);
}

}  // namespace

void ContactTracker::BeginStep() {
    points_.clear();
}

void ContactTracker::AddPoint(Collider& a, Collider& b, bool trigger, const glm::vec3& point,
                              const glm::vec3& normal, float separation) {
    uint64_t keyA = KeyOf(a), keyB = KeyOf(b);
    if (keyA == keyB) return;
    if (keyA < keyB) {
        points_.push_back({keyA, keyB, &a, &b, trigger, point, normal, separation});
    } else {
        points_.push_back({keyB, keyA, &b, &a, trigger, point, -normal, separation});
    }
}

void ContactTracker::Deliver() {
    std::sort(points_.begin(), points_.end(), [](const Point& x, const Point& y) {
        return std::pair(x.a, x.b) < std::pair(y.a, y.b);
    });
    current_.clear();
    events_.clear();
    // Points of one pair are adjacent now; `previous_` is sorted the same way.
    size_t old = 0;
    for (size_t first = 0; first < points_.size();) {
        size_t end = first;
        bool trigger = false;
        while (end < points_.size() && points_[end].a == points_[first].a &&
               points_[end].b == points_[first].b) {
            trigger = trigger || points_[end].trigger;
            ++end;
        }
        const Point& p = points_[first];
        Pair pair{p.a, p.b, p.colliderA, p.colliderB, trigger};
        while (old < previous_.size() && previous_[old].Key() < pair.Key())
            events_.push_back({Phase::Exit, previous_[old++], 0, 0});
        const bool continuing = old < previous_.size() && previous_[old].Key() == pair.Key();
        if (continuing) ++old;
        events_.push_back({continuing ? Phase::Stay : Phase::Enter, pair, first, end - first});
        current_.push_back(pair);
        first = end;
    }
    while (old < previous_.size())
        events_.push_back({Phase::Exit, previous_[old++], 0, 0});
    previous_.swap(current_);

    for (const Event& event : events_) {
        Notify(event, true);
        Notify(event, false);
    }
}

void ContactTracker::Notify(const Event& event, bool sideA) {
    Collider* self = (sideA ? event.pair.colliderA : event.pair.colliderB).Get();
    Collider* other = (sideA ? event.pair.colliderB : event.pair.colliderA).Get();
    if (!self || !other) return;
    GatherListeners(*self);
    if (listeners_.empty()) return;

    Collision collision;
    if (!event.pair.trigger) {
        contactPoints_.clear();
        for (size_t i = event.firstPoint; i < event.firstPoint + event.pointCount; ++i) {
            const Point& p = points_[i];
            contactPoints_.push_back(
                {p.point, sideA ? p.normal : -p.normal, p.separation, self, other});
        }
        collision.collider = other;
        collision.rigidbody = other->attachedRigidbody();
        collision.relativeVelocity = VelocityOf(*self) - VelocityOf(*other);
        collision.contacts = contactPoints_;
    }
    for (const Listener& entry : listeners_) {
        if (!entry.component) continue;
        CollisionListener& l = *entry.listener;
        if (event.pair.trigger) {
            if (event.phase == Phase::Enter) l.OnTriggerEnter(*other);
            if (event.phase == Phase::Stay) l.OnTriggerStay(*other);
            if (event.phase == Phase::Exit) l.OnTriggerExit(*other);
        } else {
            if (event.phase == Phase::Enter) l.OnCollisionEnter(collision);
            if (event.phase == Phase::Stay) l.OnCollisionStay(collision);
            if (event.phase == Phase::Exit) l.OnCollisionExit(collision);
        }
    }
}

void ContactTracker::GatherListeners(Collider& collider) {
    listeners_.clear();
    auto gather = [this](const GameObject& object) {
        for (const auto& component : object.components()) {
            if (auto* listener = dynamic_cast<CollisionListener*>(component.get()))
                listeners_.push_back({component.get(), listener});
        }
    };
    gather(collider.gameObject());
    const Rigidbody* body = collider.attachedRigidbody();
    if (body && &body->gameObject() != &collider.gameObject()) gather(body->gameObject());
}

void ContactTracker::Forget(const Collider& collider) {
    const uint64_t key = KeyOf(collider);
    std::erase_if(previous_, [key](const Pair& pair) { return pair.a == key || pair.b == key; });
}

}  // namespace engine
