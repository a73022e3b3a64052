#pragma once

#include <cstdint>
#include <vector>

#include <glm/glm.hpp>

#include "platform/core/Handle.h"
#include "platform/physics/Collision.h"

namespace engine {

class Collider;

// Turns the touching pairs of each physics step into enter, stay and exit callbacks. The world
// reports every contact point of a step, then Deliver compares the pairs with those of the
// previous step and calls the listeners of both sides. Everything is kept by handle, so a
// collider destroyed by a callback, or before its pair ends, is skipped safely.
class ContactTracker {
  public:
    void BeginStep();
    // Whether the collider has listeners this step; pairs where neither side has any are not
    // followed (a listener added mid-contact hears an enter).
    bool Wants(Collider& collider);
    // One contact point of a step; the normal points from b towards a.
    void AddPoint(Collider& a, Collider& b, bool trigger, const glm::vec3& point,
                  const glm::vec3& normal, float separation);
    // Compares this step's pairs with the last step's and calls the listeners.
    void Deliver();
    // A collider left the world: its pairs end without callbacks.
    void Forget(const Collider& collider);

  private:
    enum class Phase : uint8_t { Enter, Stay, Exit };
    struct Point {
        glm::vec3 point, normal;  // the normal points from b towards a
        float separation;
    };
    // A pair of colliders, ordered so that a < b, with the run of its points in `points_`.
    struct Pair {
        uint64_t a, b;
        Handle<Collider> colliderA, colliderB;
        bool trigger;
        size_t first, count;
        auto Key() const { return std::pair(a, b); }
    };
    struct Event {
        Phase phase;
        size_t pair;  // into `pairs_` for enter and stay, into `ended_` for exit
    };

    // The pairs of this step, each once, sorted, with its points gathered in `contactPoints_`.
    void MergeRuns();
    void Notify(Phase phase, const Pair& pair, bool sideA);

    uint64_t step_ = 0;
    std::vector<Point> points_;
    std::vector<Pair> runs_, pairs_, previous_, ended_;
    std::vector<Event> events_;
    std::vector<ContactPoint> contactPoints_;
};

}  // namespace engine
