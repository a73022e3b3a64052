#include "platform/physics/PhysicsWorld.h"

#include <algorithm>
#include <cmath>

#include "platform/core/Engine.h"
#include "platform/log/Log.h"
#include "platform/physics/BulletSupport.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Joint.h"
#include "platform/physics/Rigidbody.h"

namespace engine {
namespace {

PhysicsWorld* current = nullptr;

// Bullet objects name their owner: a standalone collider or a body.
enum OwnerKind : int { kColliderOwner = 0, kBodyOwner = 1 };

// Points closer than this count as touching, as the common engine's contact offset.
constexpr float kContactOffset = 0.01f;
// A kinematic body moved further than this in one step was placed, not swept: it pushes nothing.
constexpr float kTeleportDistance = 2.0f;
constexpr float kSmallestScale = 1.0e-4f;

glm::vec3 ScaleOf(const glm::mat4& m) {
    return glm::max(glm::vec3(glm::length(glm::vec3(m[0])), glm::length(glm::vec3(m[1])),
                              glm::length(glm::vec3(m[2]))),
                    glm::vec3(kSmallestScale));
}

btTransform PoseOf(const Transform& transform) {
    return btTransform(ToBt(transform.rotation()), ToBt(transform.position()));
}

btVector3 AxisMask(RigidbodyConstraints constraints, RigidbodyConstraints x, RigidbodyConstraints y,
                   RigidbodyConstraints z) {
    return {HasConstraints(constraints, x) ? 0.0f : 1.0f,
            HasConstraints(constraints, y) ? 0.0f : 1.0f,
            HasConstraints(constraints, z) ? 0.0f : 1.0f};
}

// Bullet scales velocity by (1 - damping)^dt each step; this damping gives v / (1 + drag × dt).
float DampingFor(float drag, float dt) {
    if (drag <= 0.0f || dt <= 0.0f) return 0.0f;
    return 1.0f - std::pow(1.0f + drag * dt, -1.0f / dt);
}

}  // namespace

// Which pairs Bullet examines: the layer matrix, then the rule that something must move by
// itself (a dynamic body) or a trigger must be carried by a body for a pair to matter.
class PhysicsWorld::LayerFilter final : public btOverlapFilterCallback {
  public:
    explicit LayerFilter(const PhysicsWorld& world) : world_(world) {}

    bool needBroadphaseCollision(btBroadphaseProxy* proxy0,
                                 btBroadphaseProxy* proxy1) const override {
        const Side a = Describe(*static_cast<btCollisionObject*>(proxy0->m_clientObject));
        const Side b = Describe(*static_cast<btCollisionObject*>(proxy1->m_clientObject));
        if (!a.shaped || !b.shaped || world_.GetIgnoreLayerCollision(a.layer, b.layer))
            return false;
        if (a.dynamic || b.dynamic) return true;
        return (a.trigger || b.trigger) && (a.carried || b.carried);
    }

  private:
    struct Side {
        bool shaped, dynamic, trigger, carried;
        int layer;
    };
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
    previousCurrent_ = current;
    current = this;
}

PhysicsWorld::~PhysicsWorld() {
    // Normally every component has left before the engine destroys its systems.
    while (!joints_.empty())
        Remove(*joints_.back());
    while (!bodies_.empty())
        Remove(*bodies_.back());
    while (!colliders_.empty())
        Remove(*colliders_.back());
    if (current == this) current = previousCurrent_;
}

PhysicsWorld* PhysicsWorld::Current() {
    return current;
}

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
    for (Rigidbody* body : bodies_) {
        if (body->appliedGravity_) body->body_->setGravity(ToBt(gravity));
    }
}

void PhysicsWorld::IgnoreLayerCollision(int layer1, int layer2, bool ignore) {
    const uint32_t bit1 = 1u << (layer1 & 31), bit2 = 1u << (layer2 & 31);
    auto& row1 = ignoredLayers_[layer1 & 31];
    auto& row2 = ignoredLayers_[layer2 & 31];
    row1 = ignore ? row1 | bit2 : row1 & ~bit2;
    row2 = ignore ? row2 | bit1 : row2 & ~bit1;
    // Pairs already found were filtered with the old matrix.
    for (Rigidbody* body : bodies_)
        TakeOut(*body);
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
    body.depth_ = 0;
    for (const GameObject* up = body.gameObject().parent(); up; up = up->parent())
        ++body.depth_;
    bodies_.insert(
        std::upper_bound(bodies_.begin(), bodies_.end(), body.depth_,
                         [](int depth, const Rigidbody* other) { return depth < other->depth_; }),
        &body);
    btRigidBody::btRigidBodyConstructionInfo info(1.0f, nullptr, emptyShape_.get());
    body.body_ = std::make_unique<btRigidBody>(info);
    body.body_->setUserPointer(&body);
    body.body_->setUserIndex(kBodyOwner);
    body.body_->setFlags(body.body_->getFlags() | BT_DISABLE_WORLD_GRAVITY);
    body.body_->setSleepingThresholds(0.1f, 0.1f);
    body.shapeDirty_ = true;
    body.inWorld_ = false;
    body.configured_ = false;
    body.appliedMatrix_ = glm::mat4(0.0f);
    MarkAttachmentsUnder(body);
}

void PhysicsWorld::Remove(Rigidbody& body) {
    stale_ = true;
    for (Joint* joint : joints_) {
        const bool holdsBody = joint->attachedOwn_ == &body || joint->attachedConnected_ == &body ||
                               joint->connectedBody == &body || joint->body() == &body;
        if (!holdsBody) continue;
        DetachJoint(*joint);
        if (body.IsDestroying()) joint->engine().Destroy(*joint);
    }
    for (Collider* collider : colliders_) {
        if (collider->attachedBody_ != &body) continue;
        contacts_.Forget(*collider);
        collider->attachedBody_ = nullptr;
        collider->attachmentDirty_ = collider->shapeDirty_ = true;
    }
    TakeOut(body);
    body.body_.reset();
    body.compound_.reset();
    body.colliders_.clear();
    body.pendingForce_ = body.pendingVelocityChange_ = glm::vec3(0.0f);
    body.sleepRequest_ = Rigidbody::SleepRequest::None;
    std::erase(bodies_, &body);
    body.world_ = nullptr;
    MarkAttachmentsUnder(body);
}

void PhysicsWorld::Add(Collider& collider) {
    stale_ = true;
    collider.world_ = this;
    collider.attachmentDirty_ = collider.shapeDirty_ = true;
    collider.appliedMatrix_ = glm::mat4(0.0f);
    colliders_.push_back(&collider);
}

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

Rigidbody* PhysicsWorld::FindBody(const Collider& collider) const {
    for (const GameObject* object = &collider.gameObject(); object; object = object->parent()) {
        Rigidbody* body = object->GetComponent<Rigidbody>();
        if (body && body->world_ == this) return body;
    }
    return nullptr;
}

// ---- colliders -------------------------------------------------------------------------------

void PhysicsWorld::SyncCollider(Collider& collider) {
    if (collider.attachmentDirty_) {
        collider.attachmentDirty_ = false;
        Rigidbody* body = FindBody(collider);
        if (body != collider.attachedBody_) {
            DetachFromBody(collider);
            collider.attachedBody_ = body;
            collider.shapeDirty_ = true;
        }
    }
    const glm::mat4& matrix = collider.transform().localToWorldMatrix();
    const bool moved = matrix != collider.appliedMatrix_;
    if (moved) {
        collider.appliedMatrix_ = matrix;
        const glm::vec3 change = glm::abs(ScaleOf(matrix) - collider.appliedScale_);
        if (glm::any(glm::greaterThan(change, glm::vec3(1.0e-5f)))) collider.shapeDirty_ = true;
    }
    if (collider.ShapeParameters() != collider.appliedShape_ ||
        collider.center != collider.appliedCenter_ ||
        collider.isTrigger != collider.appliedTrigger_) {
        collider.shapeDirty_ = true;
    }
    if (collider.shapeDirty_) {
        RebuildCollider(collider);
        return;
    }
    if (!collider.object_) return;
    if (collider.gameObject().layer() != collider.appliedLayer_) {
        // Bullet filters pairs when they are found: a new layer needs a new entry.
        world_->removeCollisionObject(collider.object_.get());
        AddStandalone(collider);
    } else if (moved) {
        PlaceStandalone(collider);
    }
}

void PhysicsWorld::RebuildCollider(Collider& collider) {
    collider.shapeDirty_ = false;
    if (collider.isTrigger != collider.appliedTrigger_) contacts_.Forget(collider);
    // Nothing in Bullet may refer to the old shape once it goes.
    RemoveStandalone(collider);
    DetachFromBody(collider);
    collider.appliedShape_ = collider.ShapeParameters();
    collider.appliedCenter_ = collider.center;
    collider.appliedTrigger_ = collider.isTrigger;
    collider.appliedScale_ = ScaleOf(collider.appliedMatrix_);
    collider.shape_ = collider.CreateShape(collider.appliedScale_);
    if (Rigidbody* body = collider.attachedBody_; body && !collider.isTrigger) {
        body->colliders_.push_back(&collider);
        body->shapeDirty_ = true;
        return;
    }
    collider.object_ = std::make_unique<btCollisionObject>();
    btCollisionObject& object = *collider.object_;
    object.setCollisionShape(collider.shape_.get());
    object.setUserPointer(&collider);
    object.setUserIndex(kColliderOwner);
    if (collider.isTrigger) {
        // Kinematic and always awake, so triggers notice bodies and each other.
        object.setCollisionFlags(btCollisionObject::CF_NO_CONTACT_RESPONSE |
                                 btCollisionObject::CF_KINEMATIC_OBJECT);
        object.forceActivationState(DISABLE_DEACTIVATION);
    } else {
        object.setCollisionFlags(btCollisionObject::CF_STATIC_OBJECT);
        object.forceActivationState(ISLAND_SLEEPING);
    }
    AddStandalone(collider);
}

void PhysicsWorld::AddStandalone(Collider& collider) {
    collider.appliedLayer_ = collider.gameObject().layer();
    PlaceStandalone(collider);
    world_->addCollisionObject(collider.object_.get());
}

void PhysicsWorld::PlaceStandalone(Collider& collider) {
    const Transform& transform = collider.transform();
    const glm::vec3 centre = glm::vec3(collider.appliedMatrix_ * glm::vec4(collider.center, 1.0f));
    collider.object_->setWorldTransform(btTransform(ToBt(transform.rotation()), ToBt(centre)));
    if (collider.object_->getBroadphaseHandle()) world_->updateSingleAabb(collider.object_.get());
}

void PhysicsWorld::RemoveStandalone(Collider& collider) {
    if (!collider.object_) return;
    world_->removeCollisionObject(collider.object_.get());
    collider.object_.reset();
}

void PhysicsWorld::DetachFromBody(Collider& collider) {
    Rigidbody* body = collider.attachedBody_;
    if (!body) return;
    auto found = std::find(body->colliders_.begin(), body->colliders_.end(), &collider);
    if (found == body->colliders_.end()) return;
    TakeOut(*body);
    body->colliders_.erase(found);
    body->shapeDirty_ = true;
}

// ---- bodies ----------------------------------------------------------------------------------

void PhysicsWorld::TakeOut(Rigidbody& body) {
    if (!body.inWorld_) return;
    world_->removeRigidBody(body.body_.get());
    body.inWorld_ = false;
}

void PhysicsWorld::BuildBodyShape(Rigidbody& body) {
    TakeOut(body);
    btRigidBody& native = *body.body_;
    native.setCollisionShape(emptyShape_.get());
    body.compound_.reset();
    const auto& colliders = body.colliders_;
    const bool alone = colliders.size() == 1 && &colliders[0]->gameObject() == &body.gameObject() &&
                       colliders[0]->center == glm::vec3(0.0f);
    if (alone) {
        native.setCollisionShape(colliders[0]->shape_.get());
    } else if (!colliders.empty()) {
        body.compound_ =
            std::make_unique<btCompoundShape>(true, static_cast<int>(colliders.size()));
        const btTransform toBody = PoseOf(body.transform()).inverse();
        for (Collider* collider : colliders) {
            const Transform& transform = collider->transform();
            const btTransform pose(ToBt(transform.rotation()),
                                   ToBt(transform.TransformPoint(collider->center)));
            body.compound_->addChildShape(toBody * pose, collider->shape_.get());
        }
        native.setCollisionShape(body.compound_.get());
    }
    body.shapeDirty_ = false;
    body.appliedMass_ = -1.0f;  // the inertia follows the shape
}

void PhysicsWorld::ApplyBodySettings(Rigidbody& body, float dt) {
    btRigidBody& native = *body.body_;
    // A body that has just joined takes every field.
    const bool fresh = !body.configured_;
    body.configured_ = true;
    if (fresh || body.isKinematic != body.appliedKinematic_ || body.mass != body.appliedMass_) {
        TakeOut(body);
        body.appliedKinematic_ = body.isKinematic;
        body.appliedMass_ = body.mass;
        int flags = native.getCollisionFlags();
        if (body.isKinematic) {
            // It moves only with its transform now; becoming dynamic again starts from rest.
            native.setLinearVelocity(btVector3(0, 0, 0));
            native.setAngularVelocity(btVector3(0, 0, 0));
            body.velocity = body.angularVelocity = glm::vec3(0.0f);
            native.setMassProps(0.0f, btVector3(0, 0, 0));
            flags = (flags | btCollisionObject::CF_KINEMATIC_OBJECT) &
                    ~btCollisionObject::CF_STATIC_OBJECT;
        } else {
            const float mass = std::max(body.mass, 1.0e-6f);
            btVector3 inertia(0, 0, 0);
            native.getCollisionShape()->calculateLocalInertia(mass, inertia);
            native.setMassProps(mass, inertia);
            flags &= ~btCollisionObject::CF_KINEMATIC_OBJECT;
            body.velocityDirty_ = true;  // a body made dynamic takes its velocity fields
        }
        native.setCollisionFlags(flags);
        native.updateInertiaTensor();
        body.appliedGravity_ = !body.useGravity;  // gravity is stored as a force: mass matters
    }
    if (fresh || body.useGravity != body.appliedGravity_) {
        body.appliedGravity_ = body.useGravity;
        native.setGravity(body.useGravity ? ToBt(gravity_) : btVector3(0, 0, 0));
    }
    if (fresh || body.drag != body.appliedDrag_ || body.angularDrag != body.appliedAngularDrag_ ||
        dt != body.appliedStep_) {
        body.appliedDrag_ = body.drag;
        body.appliedAngularDrag_ = body.angularDrag;
        body.appliedStep_ = dt;
        native.setDamping(DampingFor(body.drag, dt), DampingFor(body.angularDrag, dt));
    }
    if (fresh || body.constraints != body.appliedConstraints_) {
        using C = RigidbodyConstraints;
        body.appliedConstraints_ = body.constraints;
        const btVector3 linear =
            AxisMask(body.constraints, C::FreezePositionX, C::FreezePositionY, C::FreezePositionZ);
        const btVector3 angular =
            AxisMask(body.constraints, C::FreezeRotationX, C::FreezeRotationY, C::FreezeRotationZ);
        native.setLinearFactor(linear);
        native.setAngularFactor(angular);
        native.setLinearVelocity(native.getLinearVelocity() * linear);
        native.setAngularVelocity(native.getAngularVelocity() * angular);
    }
    if (fresh || body.gameObject().layer() != body.appliedLayer_) {
        TakeOut(body);
        body.appliedLayer_ = body.gameObject().layer();
    }
}

void PhysicsWorld::SyncBody(Rigidbody& body, float dt) {
    if (body.shapeDirty_) BuildBodyShape(body);
    ApplyBodySettings(body, dt);
    btRigidBody& native = *body.body_;
    if (!body.inWorld_) {
        world_->addRigidBody(&native);
        body.inWorld_ = true;
        if (body.isKinematic) native.forceActivationState(DISABLE_DEACTIVATION);
    }

    if (body.interpolationShown_ && body.transform().localToWorldMatrix() == body.appliedMatrix_) {
        // Back from the in-between pose to the body's own, unless something else moved it.
        body.transform().SetPositionAndRotation(body.currentPosition_, body.currentRotation_);
        body.appliedMatrix_ = body.transform().localToWorldMatrix();
    }
    body.interpolationShown_ = false;
    const glm::mat4& matrix = body.transform().localToWorldMatrix();
    if (matrix != body.appliedMatrix_) {
        const bool placed = body.appliedMatrix_ == glm::mat4(0.0f);
        body.appliedMatrix_ = matrix;
        const btTransform pose = PoseOf(body.transform());
        const bool jumped = (pose.getOrigin() - native.getWorldTransform().getOrigin()).length() >
                            kTeleportDistance;
        native.setWorldTransform(pose);
        // A kinematic body swept by its transform gets the velocity of that sweep from Bullet.
        if (!body.isKinematic || placed || jumped) native.setInterpolationWorldTransform(pose);
        if (!body.isKinematic) native.activate(true);
        world_->updateSingleAabb(&native);
        RecordPose(body, true);
    }
    if (body.isKinematic) {  // pushes and sleep do not apply to it
        body.pendingForce_ = body.pendingVelocityChange_ = glm::vec3(0.0f);
        body.sleepRequest_ = Rigidbody::SleepRequest::None;
        return;
    }

    if (body.velocityDirty_ || body.velocity != body.appliedVelocity_) {
        body.appliedVelocity_ = body.velocity;
        native.setLinearVelocity(ToBt(body.velocity) * native.getLinearFactor());
        native.activate(true);
    }
    if (body.velocityDirty_ || body.angularVelocity != body.appliedAngularVelocity_) {
        body.appliedAngularVelocity_ = body.angularVelocity;
        native.setAngularVelocity(ToBt(body.angularVelocity) * native.getAngularFactor());
        native.activate(true);
    }
    body.velocityDirty_ = false;
    if (body.pendingForce_ != glm::vec3(0.0f) || body.pendingVelocityChange_ != glm::vec3(0.0f)) {
        native.applyCentralForce(ToBt(body.pendingForce_));
        native.setLinearVelocity(native.getLinearVelocity() +
                                 ToBt(body.pendingVelocityChange_) * native.getLinearFactor());
        native.activate(true);
        body.pendingForce_ = body.pendingVelocityChange_ = glm::vec3(0.0f);
    }
    if (body.sleepRequest_ == Rigidbody::SleepRequest::Sleep) {
        native.setLinearVelocity(btVector3(0, 0, 0));
        native.setAngularVelocity(btVector3(0, 0, 0));
        native.setActivationState(ISLAND_SLEEPING);
        body.velocity = body.appliedVelocity_ = glm::vec3(0.0f);
        body.angularVelocity = body.appliedAngularVelocity_ = glm::vec3(0.0f);
    } else if (body.sleepRequest_ == Rigidbody::SleepRequest::Wake) {
        native.activate(true);
    }
    body.sleepRequest_ = Rigidbody::SleepRequest::None;
}

void PhysicsWorld::WriteBack() {
    // By depth, so that a parent has moved before its children are placed under it.
    for (Rigidbody* body : bodies_) {
        if (!body->inWorld_ || body->appliedKinematic_) continue;
        const btRigidBody& native = *body->body_;
        if (native.isActive()) {  // a sleeping body has not moved
            Transform& transform = body->transform();
            const btTransform& pose = native.getWorldTransform();
            transform.SetPositionAndRotation(ToGlm(pose.getOrigin()), ToGlm(pose.getRotation()));
            body->appliedMatrix_ = transform.localToWorldMatrix();
            RecordPose(*body, false);
        }
        body->velocity = body->appliedVelocity_ = ToGlm(native.getLinearVelocity());
        body->angularVelocity = body->appliedAngularVelocity_ = ToGlm(native.getAngularVelocity());
    }
}

void PhysicsWorld::RecordPose(Rigidbody& body, bool fresh) {
    if (body.interpolation != RigidbodyInterpolation::Interpolate) return;
    const btTransform& pose = body.body_->getWorldTransform();
    body.previousPosition_ = body.currentPosition_;
    body.previousRotation_ = body.currentRotation_;
    body.currentPosition_ = ToGlm(pose.getOrigin());
    body.currentRotation_ = ToGlm(pose.getRotation());
    if (fresh) {  // placed: nothing to come from
        body.previousPosition_ = body.currentPosition_;
        body.previousRotation_ = body.currentRotation_;
    }
}

void PhysicsWorld::EndOfFrame() {
    for (Rigidbody* body : bodies_) {
        if (body->interpolation != RigidbodyInterpolation::Interpolate || !body->inWorld_ ||
            body->appliedKinematic_ || !body->body_->isActive()) {
            continue;
        }
        Transform& transform = body->transform();
        if (transform.localToWorldMatrix() != body->appliedMatrix_) continue;  // moved by a script
        const Time& time = body->engine().time();
        const float since = static_cast<float>(time.time() - time.fixedTime());
        const float along = glm::clamp(since / time.fixedDeltaTime(), 0.0f, 1.0f);
        transform.SetPositionAndRotation(
            glm::mix(body->previousPosition_, body->currentPosition_, along),
            glm::slerp(body->previousRotation_, body->currentRotation_, along));
        body->appliedMatrix_ = transform.localToWorldMatrix();
        body->interpolationShown_ = true;
    }
}

// ---- joints ----------------------------------------------------------------------------------

void PhysicsWorld::SyncJoints() {
    auto simulated = [this](const Rigidbody* body) {
        return body && body->world_ == this && body->inWorld_;
    };
    for (Joint* joint : joints_) {
        Rigidbody* own = joint->body();
        Rigidbody* connected = joint->connectedBody.Get();
        if (joint->attached_ &&
            (joint->attachedOwn_ != own || joint->attachedConnected_ != connected)) {
            DetachJoint(*joint);
        }
        if (!own && !joint->missingBodyReported_) {
            joint->missingBodyReported_ = true;
            Log::Error("joint on \"{}\" does nothing: its object has no Rigidbody",
                       joint->gameObject().name());
        }
        if (joint->attached_ || !simulated(own) || own == connected) continue;
        if (connected && !simulated(connected)) continue;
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

void PhysicsWorld::SyncTransforms() {
    for (Collider* collider : colliders_)
        SyncCollider(*collider);
    for (Rigidbody* body : bodies_)
        SyncBody(*body, lastStep_);
    stale_ = false;
}

void PhysicsWorld::FixedStep(float dt) {
    lastStep_ = dt;
    SyncTransforms();
    SyncJoints();
    for (Joint* joint : joints_) {
        if (joint->attached_) joint->BeforeStep(dt);
    }
    world_->stepSimulation(dt, 0, dt);
    for (Joint* joint : joints_) {
        if (joint->attached_) joint->AfterStep();
    }
    WriteBack();
    CollectContacts();
    contacts_.Deliver();
    stale_ = true;  // callbacks and physics-step hooks move things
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
        Collider *a = nullptr, *b = nullptr;
        bool wanted = false;
        for (int p = 0; p < manifold.getNumContacts(); ++p) {
            const btManifoldPoint& point = manifold.getContactPoint(p);
            if (point.getDistance() > kContactOffset) continue;
            if (perPoint || !a) {
                a = ColliderOf(object0, point.m_index0);
                b = ColliderOf(object1, point.m_index1);
                wanted = a && b && (contacts_.Wants(*a) || contacts_.Wants(*b));
            }
            if (!wanted) continue;
            contacts_.AddPoint(*a, *b, a->appliedTrigger_ || b->appliedTrigger_,
                               ToGlm(point.getPositionWorldOnB()), ToGlm(point.m_normalWorldOnB),
                               point.getDistance());
        }
    }
}

Collider* PhysicsWorld::ColliderOf(const btCollisionObject& object, int child) const {
    if (object.getUserIndex() == kColliderOwner)
        return static_cast<Collider*>(object.getUserPointer());
    const auto& body = *static_cast<const Rigidbody*>(object.getUserPointer());
    if (body.colliders_.empty()) return nullptr;
    const bool inRange = child >= 0 && child < static_cast<int>(body.colliders_.size());
    return body.compound_ && inRange ? body.colliders_[child] : body.colliders_.front();
}

}  // namespace engine
