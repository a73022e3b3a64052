#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <span>
#include <vector>

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include "platform/core/EngineSystem.h"
#include "platform/core/LayerMask.h"
#include "platform/physics/ContactTracker.h"
#include "platform/physics/QueryTriggerInteraction.h"
#include "platform/physics/RaycastHit.h"

class btBroadphaseInterface;
class btCollisionDispatcher;
class btCollisionObject;
class btCollisionShape;
class btConvexShape;
class btDefaultCollisionConfiguration;
class btDiscreteDynamicsWorld;
class btOverlapFilterCallback;
class btSequentialImpulseConstraintSolver;
class btTransform;

namespace engine {

class Collider;
class Component;
class Joint;
class Rigidbody;

// The physics of one engine: a Bullet world stepped at the engine's fixed step. Bodies, colliders
// and joints join it while they are live. Each step:
//   1. field and transform changes of bodies and colliders are given to Bullet (kinematic
//      bodies, static colliders and triggers follow their transforms);
//   2. joints apply their forces, Bullet steps;
//   3. dynamic bodies write their poses and velocities back, parents before children;
//   4. contacts and trigger overlaps are compared with the previous step's, and enter, stay and
//      exit callbacks are delivered to both sides, after Bullet has finished.
// Queries see the last step and every change made before the first query since the frame began,
// since the last step or since its callbacks began (changes made after that are seen by the next
// step, or at once after SyncTransforms): queries share one pass over the world per phase.
class PhysicsWorld final : public EngineSystem {
  public:
    PhysicsWorld();
    ~PhysicsWorld() override;
    PhysicsWorld(const PhysicsWorld&) = delete;
    PhysicsWorld& operator=(const PhysicsWorld&) = delete;

    // The world the static Physics queries use: the most recent one still alive.
    static PhysicsWorld* Current();

    glm::vec3 gravity() const { return gravity_; }
    void SetGravity(const glm::vec3& gravity);
    // Whether queries report triggers unless told otherwise.
    bool queriesHitTriggers = true;
    // Colliders of the two layers pass through each other and never report contacts.
    void IgnoreLayerCollision(int layer1, int layer2, bool ignore = true);
    bool GetIgnoreLayerCollision(int layer1, int layer2) const;

    void BeginFrame() override { stale_ = true; }
    void FixedStep(float dt) override;
    // Places interpolated bodies between their last two poses for the frame about to be drawn.
    void EndOfFrame() override;

    // The nearest hit along the ray within maxDistance, on the layers of `mask`.
    bool Raycast(const glm::vec3& origin, const glm::vec3& direction, RaycastHit& hit,
                 float maxDistance, LayerMask mask, QueryTriggerInteraction triggers);
    // Colliders a sphere meets when moved along the ray, nearest first, at most results.size().
    int SphereCastNonAlloc(const glm::vec3& origin, float radius, const glm::vec3& direction,
                           std::span<RaycastHit> results, float maxDistance, LayerMask mask,
                           QueryTriggerInteraction triggers);
    // Colliders overlapping the sphere or the box, at most results.size(), each once.
    int OverlapSphereNonAlloc(const glm::vec3& position, float radius,
                              std::span<Handle<Collider>> results, LayerMask mask,
                              QueryTriggerInteraction triggers);
    int OverlapBoxNonAlloc(const glm::vec3& center, const glm::vec3& halfExtents,
                           std::span<Handle<Collider>> results, const glm::quat& orientation,
                           LayerMask mask, QueryTriggerInteraction triggers);

    // Gives Bullet every change of fields and transforms made so far; steps do this themselves,
    // queries when the frame or a step has begun since.
    void SyncTransforms();

  private:
    // What a Bullet object's user pointer names: a standalone collider or a body.
    enum OwnerKind : int { kColliderOwner = 0, kBodyOwner = 1 };

    friend class Collider;
    friend class Joint;
    friend class Rigidbody;
    class LayerFilter;
    friend class LayerFilter;

    // The world of the component's engine; logs an error when the engine has none.
    static PhysicsWorld* Of(const Component& component);
    void Add(Rigidbody& body);
    void Remove(Rigidbody& body);
    void Add(Collider& collider);
    void Remove(Collider& collider);
    void Add(Joint& joint);
    void Remove(Joint& joint);

    void MarkAttachmentsUnder(Rigidbody& body);
    Rigidbody* FindBody(const Collider& collider) const;
    void SyncCollider(Collider& collider);
    void RebuildCollider(Collider& collider);
    void AddStandalone(Collider& collider);
    void PlaceStandalone(Collider& collider);
    void RemoveStandalone(Collider& collider);
    void DetachFromBody(Collider& collider);
    void TakeOut(Rigidbody& body);
    void BuildBodyShape(Rigidbody& body);
    void ApplyBodySettings(Rigidbody& body, float dt);
    void SyncBody(Rigidbody& body, float dt);
    void WriteBack();
    void RecordPose(Rigidbody& body, bool fresh);
    void SyncJoints();
    void DetachJoint(Joint& joint);
    void CollectContacts();
    // Before a query: syncs unless nothing can have changed since the last sync.
    void SyncForQuery() {
        if (stale_) SyncTransforms();
    }

    // The collider a Bullet object stands for; `child` picks the part of a body's shape.
    Collider* ColliderOf(const btCollisionObject& object, int child) const;
    bool Accepts(const Collider& collider, LayerMask mask, QueryTriggerInteraction triggers) const;
    int Overlap(const btConvexShape& shape, const glm::vec3& position, const glm::quat& rotation,
                std::span<Handle<Collider>> results, LayerMask mask,
                QueryTriggerInteraction triggers);
    static bool ConvexTouches(const btConvexShape& shape, const btTransform& pose,
                              const btConvexShape& part, const btTransform& partPose);
    bool ContactTouches(btCollisionObject& probe, const btCollisionObject& object);

    std::unique_ptr<btDefaultCollisionConfiguration> configuration_;
    std::unique_ptr<btCollisionDispatcher> dispatcher_;
    std::unique_ptr<btBroadphaseInterface> broadphase_;
    std::unique_ptr<btSequentialImpulseConstraintSolver> solver_;
    std::unique_ptr<LayerFilter> filter_;
    std::unique_ptr<btCollisionShape> emptyShape_;
    std::unique_ptr<btDiscreteDynamicsWorld> world_;
    glm::vec3 gravity_{0.0f, -9.81f, 0.0f};
    std::array<uint32_t, 32> ignoredLayers_{};
    float lastStep_ = 0.02f;

    bool stale_ = true;
    std::vector<Rigidbody*> bodies_;  // by depth in the hierarchy
    std::vector<Collider*> colliders_;
    std::vector<Joint*> joints_;
    std::vector<RaycastHit> sweepHits_;
    std::vector<const btCollisionObject*> candidates_;
    std::vector<Collider*> overlapping_;
    ContactTracker contacts_;
};

}  // namespace engine
