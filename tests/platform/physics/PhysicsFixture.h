/*
 * Supplies the physics tests with a world, short builders for boxes, balls and bodies, a way to
 * run an exact stretch of physics time, and a log of contact callbacks. A test builds its objects,
 * adds the log where it wants to listen, runs steps and then reads the log. The builders give an
 * object only a collider, so it stays static until a body is added.
 */
#pragma once

#include <cmath>
#include <string>
#include <vector>

#include "platform/physics/BoxCollider.h"
#include "platform/physics/CollisionListener.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/physics/Rigidbody.h"
#include "platform/physics/SphereCollider.h"
#include "support/EngineFixture.h"

namespace testing_support {

// A headless engine with a physics world at the default 0.02 s step.
class PhysicsFixture : public EngineFixture {
  protected:
    engine::GameObject& Box(const std::string& name, const glm::vec3& position,
                            const glm::vec3& size = glm::vec3(1.0f), int layer = 0) {
        engine::GameObject& object = Create(name);
        object.SetLayer(layer);
        object.transform().SetPosition(position);
        object.AddComponent<engine::BoxCollider>().size = size;
        return object;
    }
    engine::GameObject& Ball(const std::string& name, const glm::vec3& position,
                             float radius = 0.5f) {
        engine::GameObject& object = Create(name);
        object.transform().SetPosition(position);
        object.AddComponent<engine::SphereCollider>().radius = radius;
        return object;
    }
    engine::Rigidbody& Body(engine::GameObject& object, bool gravity = true) {
        auto& body = object.AddComponent<engine::Rigidbody>();
        body.useGravity = gravity;
        return body;
    }
    // Runs engine frames until `count` more physics steps have been taken.
    void Steps(int count) {
        // The target lies a millionth of a second short of the full time, so rounding in the
        // summed steps cannot cause one step too many. Three steps from time 0 stop at the first
        // fixed time of at least 0.059999. Frames are repeated because a frame need not take
        // exactly one physics step.
        const double until = engine.time().fixedTime() + count * 0.02 - 1e-6;
        while (engine.time().fixedTime() < until)
            engine.Step();
    }

    // Initialised after the base class, so the engine already exists when the world is added to
    // it.
    engine::PhysicsWorld& world = engine.AddSystem<engine::PhysicsWorld>();
};

// Records every callback it receives, in order, as "Enter:name" and the like.
class ContactLog : public engine::Component, public engine::CollisionListener {
  public:
    void OnCollisionEnter(const engine::Collision& c) override { Record("CollisionEnter", c); }
    void OnCollisionStay(const engine::Collision& c) override { Record("CollisionStay", c); }
    void OnCollisionExit(const engine::Collision& c) override { Record("CollisionExit", c); }
    void OnTriggerEnter(engine::Collider& other) override { Add("TriggerEnter", other); }
    void OnTriggerStay(engine::Collider& other) override { Add("TriggerStay", other); }
    void OnTriggerExit(engine::Collider& other) override { Add("TriggerExit", other); }

    int Count(const std::string& what) const {
        int n = 0;
        // Searching backwards from position 0 tests only the start of an entry, and the colon
        // makes the kind match in full. An object's name therefore cannot add to the count.
        for (const auto& entry : entries)
            n += entry.rfind(what + ":", 0) == 0;
        return n;
    }

    std::vector<std::string> entries;
    // Contacts of the latest collision callback only; trigger callbacks leave them as they are.
    std::vector<engine::ContactPoint> lastContacts;

  private:
    void Record(const char* what, const engine::Collision& collision) {
        // The contacts are copied, so a test can read them after the callback has returned.
        lastContacts.assign(collision.contacts.begin(), collision.contacts.end());
        Add(what, *collision.collider);
    }
    void Add(const char* what, engine::Collider& other) {
        // The name is stored as text, so the entry stays readable after the other object is
        // destroyed.
        entries.push_back(std::string(what) + ":" + other.gameObject().name());
    }
};

}  // namespace testing_support
