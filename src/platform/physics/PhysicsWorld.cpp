/*
 * Keeps a Bullet world in step with the engine's bodies, colliders and joints, and turns what
 * Bullet finds back into components. Joining mostly records a component and raises dirty flags;
 * Bullet gets the result at the next sync, in a step or before a query. A step syncs transforms,
 * attaches joints, runs Bullet, writes poses back, collects contacts and delivers callbacks, in
 * that order because later stages use what earlier ones leave. The user pointer and user index of
 * a Bullet object lead back to its owner, and both the pair filter and contact collection rely on
 * them.
 */
#include "platform/physics/PhysicsWorld.h"

#include <algorithm>
#include <vector>

#include "platform/core/Engine.h"
#include "platform/log/Log.h"
#include "platform/physics/BulletSupport.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Joint.h"
#include "platform/physics/Rigidbody.h"

namespace engine {
namespace {

// Every live world, oldest first: the static queries use the newest.
std::vector<PhysicsWorld*> live;

// Points closer than this count as touching, as the common engine's contact offset.
constexpr float kContactOffset = 0.01f;

}  // namespace

// Which pairs Bullet examines: the layer matrix, then the rule that something must move by
// itself (a dynamic body) or a trigger must be carried by a body for a pair to matter.
class PhysicsWorld::LayerFilter final : public btOverlapFilterCallback {
  public:
    explicit LayerFilter(const PhysicsWorld& world) : world_(world) {}

    // Bullet asks this when two bounding boxes start to overlap. A refused pair is not cached, so
    // a later change of the answer has no effect until the objects are found anew.
    bool needBroadphaseCollision(btBroadphaseProxy* proxy0,
                                 btBroadphaseProxy* proxy1) const override {
        const Side a = Describe(*static_cast<btCollisionObject*>(proxy0->m_clientObject));
        const Side b = Describe(*static_cast<btCollisionObject*>(proxy1->m_clientObject));
        // A body without colliders only has the empty shape, so it never forms a pair.
        if (!a.shaped || !b.shaped || world_.GetIgnoreLayerCollision(a.layer, b.layer))
            return false;
        if (a.dynamic || b.dynamic) return true;
        // Neither side is dynamic here. A fixed trigger met by a kinematic body passes (a.trigger,
        // b.carried); two fixed triggers fail because nothing carries them, and two solid
        // kinematic bodies fail because neither is a trigger.
        return (a.trigger || b.trigger) && (a.carried || b.carried);
    }

  private:
    struct Side {
        bool shaped, dynamic, trigger, carried;
        int layer;
    };
    // Reads the applied state, not the public fields, so the answer agrees with what Bullet was
    // last given. A body is one object, so its own layer stands for all its colliders. A collider
    // with its own object can still be attached to a body, and then counts as carried.
    static Side Describe(const btCollisionObject& object) {
        if (object.getUserIndex() == kBodyOwner) {
            const auto& body = *static_cast<const Rigidbody*>(object.getUserPointer());
            return {!body.colliders_.empty(), !body.appliedKinematic_, false, true,
                    body.gameObject().layer()};
        }
        const auto& collider = *static_cast<const Collider*>(object.getUserPointer());
        return {true, false, collider.appliedTrigger_, collider.attachedBody_ != nullptr,
                collider.gameObject().layer()};
    }

    const PhysicsWorld& world_;
};

// The Bullet world keeps raw pointers to the parts built before it, so it is declared after them
// and is destroyed first. The filter gets *this before world_ exists, which works because it only
// stores the reference.
PhysicsWorld::PhysicsWorld()
    : configuration_(std::make_unique<btDefaultCollisionConfiguration>()),
      dispatcher_(std::make_unique<btCollisionDispatcher>(configuration_.get())),
      broadphase_(std::make_unique<btDbvtBroadphase>()),
      solver_(std::make_unique<btSequentialImpulseConstraintSolver>()),
      filter_(std::make_unique<LayerFilter>(*this)),
      emptyShape_(std::make_unique<btEmptyShape>()),
      world_(std::make_unique<btDiscreteDynamicsWorld>(dispatcher_.get(), broadphase_.get(),
                                                       solver_.get(), configuration_.get())) {
    world_->setGravity(ToBt(gravity_));
    world_->getPairCache()->setOverlapFilterCallback(filter_.get());
    // Static objects get new bounds only when they are moved (PlaceStandalone).
    world_->setForceUpdateAllAabbs(false);
    live.push_back(this);
}

// Joints go first because their constraints refer to bodies. Each Remove erases its component from
// the list, which is what ends these loops.
PhysicsWorld::~PhysicsWorld() {
    // Normally every component has left before the engine destroys its systems.
    while (!joints_.empty())
        Remove(*joints_.back());
    while (!bodies_.empty())
        Remove(*bodies_.back());
    while (!colliders_.empty())
        Remove(*colliders_.back());
    std::erase(live, this);
}

// Null when no world is alive. Destroying an older world leaves the newest one at the back.
PhysicsWorld* PhysicsWorld::Current() {
    return live.empty() ? nullptr : live.back();
}

// Returns null after logging, so callers have to cope with having no world.
PhysicsWorld* PhysicsWorld::Of(const Component& component) {
    auto* world = component.engine().GetSystem<PhysicsWorld>();
    if (!world) {
        Log::Error("physics component on \"{}\" is inert: the engine has no PhysicsWorld",
                   component.gameObject().name());
    }
    return world;
}

void PhysicsWorld::SetGravity(const glm::vec3& gravity) {
    gravity_ = gravity;
    world_->setGravity(ToBt(gravity));
    // Bodies are created with BT_DISABLE_WORLD_GRAVITY, so the world's setting does not reach
    // them; those that use gravity are given the new value here.
    for (Rigidbody* body : bodies_) {
        if (body->appliedGravity_) body->body_->setGravity(ToBt(gravity));
    }
}

// Keeps the matrix symmetric by writing both rows. For layers 3 and 8, row 3 gets bit 8 and row 8
// gets bit 3. Only the low five bits of a layer count, so 33 means layer 1.
void PhysicsWorld::IgnoreLayerCollision(int layer1, int layer2, bool ignore) {
    const uint32_t bit1 = 1u << (layer1 & 31), bit2 = 1u << (layer2 & 31);
    auto& row1 = ignoredLayers_[layer1 & 31];
    auto& row2 = ignoredLayers_[layer2 & 31];
    row1 = ignore ? row1 | bit2 : row1 & ~bit2;
    row2 = ignore ? row2 | bit1 : row2 & ~bit1;
    // Pairs already found were filtered with the old matrix.
    for (Rigidbody* body : bodies_)
        TakeOut(*body);
    // Taking an object out drops its cached pairs, and adding it again makes the broadphase ask
    // the filter afresh. Colliders without an object of their own have nothing to re-add.
    for (Collider* collider : colliders_) {
        if (!collider->object_) continue;
        world_->removeCollisionObject(collider->object_.get());
        world_->addCollisionObject(collider->object_.get());
    }
}

bool PhysicsWorld::GetIgnoreLayerCollision(int layer1, int layer2) const {
    return (ignoredLayers_[layer1 & 31] >> (layer2 & 31)) & 1u;
}

// ---- membership ------------------------------------------------------------------------------

void PhysicsWorld::Add(Rigidbody& body) {
    stale_ = true;
    body.world_ = this;
    // Counts ancestors: a root object has depth 0, its grandchild 2.
    body.depth_ = 0;
    for (const GameObject* up = body.gameObject().parent(); up; up = up->parent())
        ++body.depth_;
    // Inserting after equal depths keeps the list sorted with parents ahead of children: a body of
    // depth 1 joining depths 0, 1, 1, 2 goes in at index 3.
    bodies_.insert(
        std::upper_bound(bodies_.begin(), bodies_.end(), body.depth_,
                         [](int depth, const Rigidbody* other) { return depth < other->depth_; }),
        &body);
    // The shared empty shape and the mass of 1 are placeholders; shapeDirty_ and configured_ below
    // leave the real shape and settings to the sync.
    btRigidBody::btRigidBodyConstructionInfo info(1.0f, nullptr, emptyShape_.get());
    body.body_ = std::make_unique<btRigidBody>(info);
    body.body_->setUserPointer(&body);
    body.body_->setUserIndex(kBodyOwner);
    body.body_->setFlags(body.body_->getFlags() | BT_DISABLE_WORLD_GRAVITY);
    body.body_->setSleepingThresholds(0.1f, 0.1f);
    body.shapeDirty_ = true;
    body.inWorld_ = false;
    body.configured_ = false;
    // No real transform equals a zero matrix, as its last element is 1, so this cannot pass for a
    // pose already applied.
    body.appliedMatrix_ = glm::mat4(0.0f);
    // The new body may now be the nearest one above colliders that belonged to a body higher up,
    // or to none.
    MarkAttachmentsUnder(body);
}

void PhysicsWorld::Remove(Rigidbody& body) {
    stale_ = true;
    for (Joint* joint : joints_) {
        // Checks both the bodies the constraint was built on and those the joint names now, which
        // differ if connectedBody changed since the last sync.
        const bool holdsBody = joint->attachedOwn_ == &body || joint->attachedConnected_ == &body ||
                               joint->connectedBody == &body || joint->body() == &body;
        if (!holdsBody) continue;
        // The constraint refers to the btRigidBody, so it must go before that is destroyed below.
        // If the body merely leaves, the joint stays listed and SyncJoints can attach it again
        // later.
        DetachJoint(*joint);
        if (body.IsDestroying()) joint->engine().Destroy(*joint);
    }
    // Contacts are forgotten and the flags raised so that the next sync looks for another body for
    // these colliders.
    for (Collider* collider : colliders_) {
        if (collider->attachedBody_ != &body) continue;
        contacts_.Forget(*collider);
        collider->attachedBody_ = nullptr;
        collider->attachmentDirty_ = collider->shapeDirty_ = true;
    }
    // The body has to be out of the Bullet world before its btRigidBody and compound shape are
    // freed.
    TakeOut(body);
    body.body_.reset();
    body.compound_.reset();
    body.colliders_.clear();
    // Without this, forces queued before leaving would act if the body joined again.
    body.pendingForce_ = body.pendingVelocityChange_ = glm::vec3(0.0f);
    body.sleepRequest_ = Rigidbody::SleepRequest::None;
    std::erase(bodies_, &body);
    body.world_ = nullptr;
    MarkAttachmentsUnder(body);
}

// No shape or Bullet object is made here; the dirty flags leave that to the sync, when the owning
// body can be looked up.
void PhysicsWorld::Add(Collider& collider) {
    stale_ = true;
    collider.world_ = this;
    collider.attachmentDirty_ = collider.shapeDirty_ = true;
    collider.appliedMatrix_ = glm::mat4(0.0f);
    colliders_.push_back(&collider);
}

// Undoes both forms a collider can take, part of a body's shape or an object of its own, before
// the shape they use is freed.
void PhysicsWorld::Remove(Collider& collider) {
    stale_ = true;
    contacts_.Forget(collider);
    DetachFromBody(collider);
    RemoveStandalone(collider);
    collider.attachedBody_ = nullptr;
    collider.shape_.reset();
    std::erase(colliders_, &collider);
    collider.world_ = nullptr;
}

// Only lists the joint. Its constraint waits for SyncJoints, because the bodies may not be in the
// Bullet world yet.
void PhysicsWorld::Add(Joint& joint) {
    joint.world_ = this;
    joints_.push_back(&joint);
}

void PhysicsWorld::Remove(Joint& joint) {
    DetachJoint(joint);
    std::erase(joints_, &joint);
    joint.world_ = nullptr;
}

void PhysicsWorld::MarkAttachmentsUnder(Rigidbody& body) {
    for (Collider* collider : body.gameObject().GetComponentsInChildren<Collider>(true))
        collider->attachmentDirty_ = true;
}

// Searches from the collider's own object upwards, so the nearest body wins. A body that has not
// joined this world, or has left it, is passed over; null means the collider stands alone.
Rigidbody* PhysicsWorld::FindBody(const Collider& collider) const {
    for (const GameObject* object = &collider.gameObject(); object; object = object->parent()) {
        Rigidbody* body = object->GetComponent<Rigidbody>();
        if (body && body->world_ == this) return body;
    }
    return nullptr;
}

// ---- joints ----------------------------------------------------------------------------------

void PhysicsWorld::SyncJoints() {
    auto simulated = [this](const Rigidbody* body) {
        return body && body->world_ == this && body->inWorld_;
    };
    for (Joint* joint : joints_) {
        Rigidbody* own = joint->body();
        Rigidbody* connected = joint->connectedBody.Get();
        // An end has changed, so the old constraint goes; the code below can attach the joint to
        // its new bodies in the same pass.
        if (joint->attached_ &&
            (joint->attachedOwn_ != own || joint->attachedConnected_ != connected)) {
            DetachJoint(*joint);
        }
        if (!own && !joint->missingBodyReported_) {
            joint->missingBodyReported_ = true;
            Log::Error("joint on \"{}\" does nothing: its object has no Rigidbody",
                       joint->gameObject().name());
        }
        // A joint waits here until its bodies are in the Bullet world. Without a connected body it
        // goes on and is attached to the world itself.
        if (joint->attached_ || !simulated(own) || own == connected) continue;
        if (connected && !simulated(connected)) continue;
        // Worked out only on attaching. With an unrotated, unscaled connected body at x = 10 and
        // the anchor at x = 12, the local anchor is x = 2; without a connected body it stays in
        // world space.
        if (joint->autoConfigureConnectedAnchor) {
            const glm::vec3 anchor = joint->WorldAnchor();
            joint->connectedAnchor =
                connected ? connected->transform().InverseTransformPoint(anchor) : anchor;
        }
        joint->Attach(*world_, *own->body_, connected ? connected->body_.get() : nullptr);
        joint->attached_ = true;
        joint->attachedOwn_ = own;
        joint->attachedConnected_ = connected;
    }
}

void PhysicsWorld::DetachJoint(Joint& joint) {
    if (!joint.attached_) return;
    joint.Detach(*world_);
    joint.attached_ = false;
    joint.attachedOwn_ = nullptr;
    joint.attachedConnected_ = nullptr;
}

// ---- the step --------------------------------------------------------------------------------

void PhysicsWorld::FixedStep(float dt) {
    lastStep_ = dt;
    // Transforms come first because SyncJoints only attaches bodies that are already in the Bullet
    // world.
    SyncTransforms();
    SyncJoints();
    for (Joint* joint : joints_) {
        if (joint->attached_) joint->BeforeStep(dt);
    }
    // With zero substeps Bullet advances once by exactly dt, without accumulating or interpolating
    // time, as the engine already supplies fixed steps.
    world_->stepSimulation(dt, 0, dt);
    for (Joint* joint : joints_) {
        if (joint->attached_) joint->AfterStep();
    }
    WriteBack();
    CollectContacts();
    // Callbacks, and the physics-step hooks after them, move things before they query.
    stale_ = true;
    contacts_.Deliver();
    // A query made in a callback may have synced and cleared the flag before later callbacks moved
    // things, so it is raised again.
    stale_ = true;
}

void PhysicsWorld::CollectContacts() {
    contacts_.BeginStep();
    auto compound = [](const btCollisionObject& object) {
        return object.getUserIndex() == kBodyOwner &&
               static_cast<const Rigidbody*>(object.getUserPointer())->compound_;
    };
    for (int i = 0, n = dispatcher_->getNumManifolds(); i < n; ++i) {
        const btPersistentManifold& manifold = *dispatcher_->getManifoldByIndexInternal(i);
        const btCollisionObject& object0 = *manifold.getBody0();
        const btCollisionObject& object1 = *manifold.getBody1();
        // The colliders of a manifold differ from point to point only on a compound body.
        const bool perPoint = compound(object0) || compound(object1);
        // For plain shapes the pair is looked up at the first touching point and reused for the
        // rest of the manifold.
        Collider *a = nullptr, *b = nullptr;
        bool wanted = false;
        for (int p = 0; p < manifold.getNumContacts(); ++p) {
            const btManifoldPoint& point = manifold.getContactPoint(p);
            // Bullet also keeps points that are still apart: one at 0.02 is skipped, while 0.005
            // and a penetrating -0.1 count.
            if (point.getDistance() > kContactOffset) continue;
            if (perPoint || !a) {
                a = ColliderOf(object0, point.m_index0);
                b = ColliderOf(object1, point.m_index1);
                // Points are recorded only if at least one side wants contacts, which spares the
                // tracker pairs nobody listens to.
                wanted = a && b && (contacts_.Wants(*a) || contacts_.Wants(*b));
            }
            if (!wanted) continue;
            contacts_.AddPoint(*a, *b, a->appliedTrigger_ || b->appliedTrigger_,
                               ToGlm(point.getPositionWorldOnB()), ToGlm(point.m_normalWorldOnB),
                               point.getDistance());
        }
    }
}

// Relies on colliders_ having the order of the compound's children. With three colliders, child 2
// gives the third, while -1 or 3 falls back to the first. Null if the body has none.
Collider* PhysicsWorld::ColliderOf(const btCollisionObject& object, int child) const {
    if (object.getUserIndex() == kColliderOwner)
        return static_cast<Collider*>(object.getUserPointer());
    const auto& body = *static_cast<const Rigidbody*>(object.getUserPointer());
    if (body.colliders_.empty()) return nullptr;
    const bool inRange = child >= 0 && child < static_cast<int>(body.colliders_.size());
    return body.compound_ && inRange ? body.colliders_[child] : body.colliders_.front();
}

}  // namespace engine
