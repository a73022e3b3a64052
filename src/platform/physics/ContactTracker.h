#pragma once

#include <cstdint>
#include <vector>

#include <glm/glm.hpp>

#include "platform/core/Handle.h"
#include "platform/physics/Collision.h"

namespace engine {

class Collider;
class Component;
class CollisionListener;
class GameObject;

// Turns the touching pairs of each physics step into enter, stay and exit callbacks. The world
// reports every contact point of a step, then Deliver compares the pairs with those of the
// previous step and calls the listeners of both sides. Everything is kept by handle, so a
// collider destroyed by a callback, or before its pair ends, is skipped safely.
class ContactTracker {
  public:
    void BeginStep();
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
        uint64_t a, b;  // ordered: a < b
        Handle<Collider> colliderA, colliderB;
        bool trigger;
        glm::vec3 point, normal;
        float separation;
    };
    struct Pair {
        uint64_t a, b;
        Handle<Collider> colliderA, colliderB;
        bool trigger;
        auto Key() const { return std::pair(a, b); }
    };
    struct Event {
        Phase phase;
        Pair pair;
        size_t firstPoint, pointCount;
    };
    struct Listener {
        Handle<Component> component;
        CollisionListener* listener;
    };

    void Notify(const Event& event, bool sideA);
    // The listeners on the collider's object and on its body's object.
    void GatherListeners(Collider& collider);

    std::vector<Point> points_;
    std::vector<Pair> previous_, current_;
    std::vector<Event> events_;
    std::vector<ContactPoint> contactPoints_;
    std::vector<Listener> listeners_;
};

}  // namespace engine
