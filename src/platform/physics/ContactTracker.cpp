/*
 * Collects the contact points of one physics step into pairs of colliders, compares them with the
 * pairs of the step before and calls the listeners on both sides. The order is BeginStep, then
 * Wants and AddPoint for the contacts, then Deliver. Points lie in one shared array and each pair
 * holds an index range into it, so the ranges are good only until the next BeginStep. All events
 * are worked out before the first callback runs, which lets callbacks remove colliders meanwhile.
 */
#include "platform/physics/ContactTracker.h"

#include <algorithm>

#include "platform/physics/Collider.h"
#include "platform/physics/CollisionListener.h"
#include "platform/physics/Rigidbody.h"

namespace engine {
namespace {

// Packs index and generation into one sortable number: index 3 with generation 2 gives
// 0x300000002. A different generation at the same index gives a different key.
uint64_t KeyOf(const Object& object) {
    const ObjectId id = object.Id();
    return (static_cast<uint64_t>(id.index) << 32) | id.generation;
}

glm::vec3 VelocityOf(const Collider& collider) {
    const Rigidbody* body = collider.attachedRigidbody();
    return body ? body->velocity : glm::vec3(0.0f);
}

}  // namespace

// Must come before Wants: step_ and a collider's listenersStep_ both start at 0, so without the
// increment Listeners would hand back its still empty list.
void ContactTracker::BeginStep() {
    ++step_;
    points_.clear();
    runs_.clear();
}

bool ContactTracker::Wants(Collider& collider) {
    return !collider.Listeners(step_).empty();
}

void ContactTracker::AddPoint(Collider& a, Collider& b, bool trigger, const glm::vec3& point,
                              const glm::vec3& normal, float separation) {
    const uint64_t keyA = KeyOf(a), keyB = KeyOf(b);
    // A collider touching itself is no pair.
    if (keyA == keyB) return;
    const bool inOrder = keyA < keyB;
    // Points are stored as seen from the collider with the lower key. When the caller passes the
    // pair the other way round, the normal is flipped to keep pointing from b towards a.
    points_.push_back({point, inOrder ? normal : -normal, separation});
    // Points of one manifold come together: most pairs are a single run.
    Pair* last = runs_.empty() ? nullptr : &runs_.back();
    const uint64_t low = std::min(keyA, keyB), high = std::max(keyA, keyB);
    // The new point is already in points_, hence the + 1: a run with first 4 and count 2 is
    // extended when the size has become 7.
    if (last && last->a == low && last->b == high &&
        last->first + last->count + 1 == points_.size()) {
        ++last->count;
        // One trigger point makes the whole pair a trigger pair, here and again when runs are
        // merged.
        last->trigger = last->trigger || trigger;
        return;
    }
    runs_.push_back(
        {low, high, inOrder ? &a : &b, inOrder ? &b : &a, trigger, points_.size() - 1, 1});
}

void ContactTracker::MergeRuns() {
    std::sort(runs_.begin(), runs_.end(),
              [](const Pair& x, const Pair& y) { return x.Key() < y.Key(); });
    pairs_.clear();
    for (size_t run = 0; run < runs_.size();) {
        size_t end = run + 1;
        while (end < runs_.size() && runs_[end].Key() == runs_[run].Key())
            ++end;
        Pair pair = runs_[run];
        if (end > run + 1) {
            // Several runs (several manifolds of one pair): copy their points together.
            pair.first = points_.size();
            pair.count = 0;
            for (size_t r = run; r < end; ++r) {
                for (size_t p = runs_[r].first; p < runs_[r].first + runs_[r].count; ++p)
                    points_.push_back(points_[p]);
                pair.count += runs_[r].count;
                pair.trigger = pair.trigger || runs_[r].trigger;
            }
        }
        pairs_.push_back(pair);
        run = end;
    }
}

// Example: with P1, P2 before and P2, P3 now, P1 is passed over and exits, P2 matches and stays,
// P3 has no match and enters. The merge relies on previous_ being in key order, which Forget keeps
// because erasing does not reorder.
void ContactTracker::Deliver() {
    MergeRuns();
    events_.clear();
    ended_.clear();
    // Both lists are sorted by pair: one merge finds what began, went on and ended.
    size_t old = 0;
    auto end = [&] {
        // Ended pairs are copied out because previous_ is overwritten before the callbacks run.
        ended_.push_back(previous_[old++]);
        events_.push_back({Phase::Exit, ended_.size() - 1});
    };
    for (size_t i = 0; i < pairs_.size(); ++i) {
        while (old < previous_.size() && previous_[old].Key() < pairs_[i].Key())
            end();
        const bool continuing = old < previous_.size() && previous_[old].Key() == pairs_[i].Key();
        if (continuing) ++old;
        events_.push_back({continuing ? Phase::Stay : Phase::Enter, i});
    }
    while (old < previous_.size())
        end();
    // Callbacks may make colliders leave (Forget edits `previous_`); they never touch `pairs_`.
    previous_ = pairs_;

    for (const Event& event : events_) {
        const Pair& pair = event.phase == Phase::Exit ? ended_[event.pair] : pairs_[event.pair];
        Notify(event.phase, pair, true);
        Notify(event.phase, pair, false);
    }
}

// Tells one side of a pair. The handles are looked up anew on each call, so if a callback for side
// A destroys a collider, side B is skipped.
void ContactTracker::Notify(Phase phase, const Pair& pair, bool sideA) {
    Collider* self = (sideA ? pair.colliderA : pair.colliderB).Get();
    Collider* other = (sideA ? pair.colliderB : pair.colliderA).Get();
    if (!self || !other) return;
    // The reference stays good through the callbacks because Listeners does not rebuild its list
    // twice for the same step.
    const auto& listeners = self->Listeners(step_);
    if (listeners.empty()) return;

    Collision collision;
    if (!pair.trigger) {
        contactPoints_.clear();
        // An exit gets no points: the range in an ended pair refers to the previous step's array,
        // which BeginStep has cleared.
        for (size_t i = pair.first; phase != Phase::Exit && i < pair.first + pair.count; ++i) {
            const Point& p = points_[i];
            contactPoints_.push_back(
                {p.point, sideA ? p.normal : -p.normal, p.separation, self, other});
        }
        collision.collider = other;
        collision.rigidbody = other->attachedRigidbody();
        collision.relativeVelocity = VelocityOf(*self) - VelocityOf(*other);
        collision.contacts = contactPoints_;
    }
    for (size_t i = 0; i < listeners.size(); ++i) {
        // A dying component hears no more (a scene unloaded over frames keeps its bodies a while).
        const Component* component = listeners[i].component.Get();
        if (!component || component->IsDestroying()) continue;
        CollisionListener& l = *listeners[i].listener;
        if (pair.trigger) {
            if (phase == Phase::Enter) l.OnTriggerEnter(*other);
            if (phase == Phase::Stay) l.OnTriggerStay(*other);
            if (phase == Phase::Exit) l.OnTriggerExit(*other);
        } else {
            if (phase == Phase::Enter) l.OnCollisionEnter(collision);
            if (phase == Phase::Stay) l.OnCollisionStay(collision);
            if (phase == Phase::Exit) l.OnCollisionExit(collision);
        }
    }
}

// If the collider comes back and touches the same partner, the pair counts as new and starts with
// an enter.
void ContactTracker::Forget(const Collider& collider) {
    const uint64_t key = KeyOf(collider);
    std::erase_if(previous_, [key](const Pair& pair) { return pair.a == key || pair.b == key; });
}

}  // namespace engine
