// The synchronisation of PhysicsWorld: fields and transforms of colliders and bodies given to
// Bullet before a step or a query, poses written back after a step, interpolated poses shown.
#include <algorithm>
#include <cmath>

#include "platform/core/Engine.h"
#include "platform/physics/BulletSupport.h"
#include "platform/physics/Collider.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/physics/Rigidbody.h"

namespace engine {
namespace {

// A kinematic body moved further than this in one step was placed, not swept: it pushes nothing.
constexpr float kTeleportDistance = 2.0f;
// Least length ScaleOf reports for an axis, so that an object scaled to zero still gives a shape
// some size.
constexpr float kSmallestScale = 1.0e-4f;

// The scale is read as the lengths of the matrix's first three columns, so it is never negative: a
// first column of (-2, 0, 0) gives 2.
glm::vec3 ScaleOf(const glm::mat4& m) {
    return glm::max(glm::vec3(glm::length(glm::vec3(m[0])), glm::length(glm::vec3(m[1])),
                              glm::length(glm::vec3(m[2]))),
                    glm::vec3(kSmallestScale));
}

btTransform PoseOf(const Transform& transform) {
    return btTransform(ToBt(transform.rotation()), ToBt(transform.position()));
}

// Gives 0 for a frozen axis and 1 for a free one, to multiply velocities by: FreezePositionY alone
// gives (1, 0, 1).
btVector3 AxisMask(RigidbodyConstraints constraints, RigidbodyConstraints x, RigidbodyConstraints y,
                   RigidbodyConstraints z) {
    return {HasConstraints(constraints, x) ? 0.0f : 1.0f,
            HasConstraints(constraints, y) ? 0.0f : 1.0f,
            HasConstraints(constraints, z) ? 0.0f : 1.0f};
}

// Bullet scales velocity by (1 - damping)^dt each step; this damping gives v / (1 + drag × dt).
float DampingFor(float drag, float dt) {
    // No drag means no damping, and a step of zero length would divide by zero below.
    if (drag <= 0.0f || dt <= 0.0f) return 0.0f;
    // With drag 1 and dt 0.5 this is 1 - 1.5^-2 = 0.556; Bullet then scales by 0.444^0.5 = 0.667,
    // which is 1 / 1.5.
    return 1.0f - std::pow(1.0f + drag * dt, -1.0f / dt);
}

}  // namespace

// ---- colliders -------------------------------------------------------------------------------

void PhysicsWorld::SyncCollider(Collider& collider) {
    if (collider.attachmentDirty_) {
        collider.attachmentDirty_ = false;
        Rigidbody* body = FindBody(collider);
        if (body != collider.attachedBody_) {
            // Must come before attachedBody_ changes, since DetachFromBody finds the old body
            // through it.
            DetachFromBody(collider);
            collider.attachedBody_ = body;
            // The rebuild is what enters the collider in the new body's list.
            collider.shapeDirty_ = true;
        }
    }
    const glm::mat4& matrix = collider.transform().localToWorldMatrix();
    const bool moved = matrix != collider.appliedMatrix_;
    if (moved) {
        collider.appliedMatrix_ = matrix;
        // The tolerance keeps rounding in a turning matrix from rebuilding the shape.
        // appliedScale_ changes only in a rebuild, so slow growth adds up until it passes the
        // limit.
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
    // A collider that shapes a body has no object of its own, so there is nothing to place or
    // filter here.
    if (!collider.object_) return;
    if (collider.gameObject().layer() != collider.appliedLayer_) {
        // Bullet filters pairs when they are found: a new layer needs a new entry.
        world_->removeCollisionObject(collider.object_.get());
        // Places the object as well, so a move noticed in the same pass is not lost.
        AddStandalone(collider);
    } else if (moved) {
        PlaceStandalone(collider);
    }
}

// Makes the shape anew from the current fields and scale, then either enters it in the attached
// body's list or gives it a collision object of its own. The applied copies are renewed here, so
// that the next SyncCollider finds no difference.
void PhysicsWorld::RebuildCollider(Collider& collider) {
    collider.shapeDirty_ = false;
    // Has to be asked before appliedTrigger_ is overwritten below, or the change of kind would no
    // longer show.
    if (collider.isTrigger != collider.appliedTrigger_) contacts_.Forget(collider);
    // Nothing in Bullet may refer to the old shape once it goes.
    RemoveStandalone(collider);
    // This takes the body out of the world too; SyncBody puts it back after BuildBodyShape has
    // given it its new shape.
    DetachFromBody(collider);
    collider.appliedShape_ = collider.ShapeParameters();
    collider.appliedCenter_ = collider.center;
    collider.appliedTrigger_ = collider.isTrigger;
    collider.appliedScale_ = ScaleOf(collider.appliedMatrix_);
    collider.shape_ = collider.CreateShape(collider.appliedScale_);
    // A trigger never becomes part of a body's shape: even with an attached body it goes on to get
    // its own object.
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
        // Bullet skips pairs in which both sides are inactive, so resting bodies cost nothing
        // against static colliders.
        object.forceActivationState(ISLAND_SLEEPING);
    }
    AddStandalone(collider);
}

// The object is placed first because Bullet works out its bounds from the world transform as it is
// added.
void PhysicsWorld::AddStandalone(Collider& collider) {
    collider.appliedLayer_ = collider.gameObject().layer();
    PlaceStandalone(collider);
    world_->addCollisionObject(collider.object_.get());
}

void PhysicsWorld::PlaceStandalone(Collider& collider) {
    const Transform& transform = collider.transform();
    // The centre goes through the whole matrix, so scale stretches the offset: a centre of (1, 0,
    // 0) at scale 2 lies 2 units from the origin. The shape already holds the scale, so the pose
    // needs only rotation and position.
    const glm::vec3 centre = glm::vec3(collider.appliedMatrix_ * glm::vec4(collider.center, 1.0f));
    collider.object_->setWorldTransform(btTransform(ToBt(transform.rotation()), ToBt(centre)));
    // Before the object has been added it has no broadphase entry to update.
    if (collider.object_->getBroadphaseHandle()) world_->updateSingleAabb(collider.object_.get());
}

void PhysicsWorld::RemoveStandalone(Collider& collider) {
    if (!collider.object_) return;
    // The world keeps a plain pointer to the object, so it must let go before the object is
    // destroyed.
    world_->removeCollisionObject(collider.object_.get());
    collider.object_.reset();
}

// Leaves attachedBody_ as it is, so that RebuildCollider can enter the collider in the same body
// again.
void PhysicsWorld::DetachFromBody(Collider& collider) {
    Rigidbody* body = collider.attachedBody_;
    if (!body) return;
    auto found = std::find(body->colliders_.begin(), body->colliders_.end(), &collider);
    // Triggers and colliders not yet built are not in the list, and the body can then stay in the
    // world undisturbed.
    if (found == body->colliders_.end()) return;
    TakeOut(*body);
    body->colliders_.erase(found);
    body->shapeDirty_ = true;
}

// ---- bodies ----------------------------------------------------------------------------------

void PhysicsWorld::TakeOut(Rigidbody& body) {
    // One sync may ask for this several times, for shape, mass and layer; only the first call
    // acts, and SyncBody adds the body back once.
    if (!body.inWorld_) return;
    world_->removeRigidBody(body.body_.get());
    body.inWorld_ = false;
}

void PhysicsWorld::BuildBodyShape(Rigidbody& body) {
    TakeOut(body);
    btRigidBody& native = *body.body_;
    // Holds the place while the old compound is freed, and stays as the shape of a body without
    // solid colliders.
    native.setCollisionShape(emptyShape_.get());
    body.compound_.reset();
    const auto& colliders = body.colliders_;
    // A single collider on the body's own object, centred on its origin, shares the body's frame,
    // so its shape can serve directly without a compound.
    const bool alone = colliders.size() == 1 && &colliders[0]->gameObject() == &body.gameObject() &&
                       colliders[0]->center == glm::vec3(0.0f);
    if (alone) {
        native.setCollisionShape(colliders[0]->shape_.get());
    } else if (!colliders.empty()) {
        body.compound_ =
            std::make_unique<btCompoundShape>(true, static_cast<int>(colliders.size()));
        // Turns world poses into poses relative to the body: with an unrotated body at (5, 0, 0),
        // a collider centred at (6, 0, 0) becomes a child at (1, 0, 0).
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

// Compares each field with the copy last applied and passes on only what differs. Changes of mass,
// kind or layer take the body out first, because Bullet sorts and filters a body as it is added;
// SyncBody adds it again afterwards.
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
            // Setting a mass of zero makes Bullet mark the body static; the flags written back
            // below leave it kinematic only.
            flags = (flags | btCollisionObject::CF_KINEMATIC_OBJECT) &
                    ~btCollisionObject::CF_STATIC_OBJECT;
        } else {
            // Bullet reads a mass of zero as immovable, so a dynamic body with mass 0 or less gets
            // 0.000001 instead.
            const float mass = std::max(body.mass, 1.0e-6f);
            btVector3 inertia(0, 0, 0);
            native.getCollisionShape()->calculateLocalInertia(mass, inertia);
            native.setMassProps(mass, inertia);
            flags &= ~btCollisionObject::CF_KINEMATIC_OBJECT;
            body.velocityDirty_ = true;  // a body made dynamic takes its velocity fields
        }
        native.setCollisionFlags(flags);
        native.updateInertiaTensor();
        // Stored as the opposite of the field, so that the next test finds a difference and sets
        // gravity again.
        body.appliedGravity_ = !body.useGravity;  // gravity is stored as a force: mass matters
    }
    if (fresh || body.useGravity != body.appliedGravity_) {
        body.appliedGravity_ = body.useGravity;
        native.setGravity(body.useGravity ? ToBt(gravity_) : btVector3(0, 0, 0));
    }
    // The step length counts as a change too, since the damping is worked out from it.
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
        // The factors hold back only what is added later, so motion already under way on a frozen
        // axis is removed here: (3, 4, 0) becomes (3, 0, 0) when Y freezes.
        native.setLinearVelocity(native.getLinearVelocity() * linear);
        native.setAngularVelocity(native.getAngularVelocity() * angular);
    }
    if (fresh || body.gameObject().layer() != body.appliedLayer_) {
        TakeOut(body);
        body.appliedLayer_ = body.gameObject().layer();
    }
}

// The order matters: the inertia needs the shape, joining the world needs the settings, and a
// sleep request comes last so that it also cancels velocities set in the same pass.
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
        // Recorded again so that the comparison below does not take this return for a move by a
        // script.
        body.appliedMatrix_ = body.transform().localToWorldMatrix();
    }
    body.interpolationShown_ = false;
    const glm::mat4& matrix = body.transform().localToWorldMatrix();
    if (matrix != body.appliedMatrix_) {
        // The applied matrix starts as all zeros, which no real transform matches because its
        // corner element is 1, so this means the body has never been placed.
        const bool placed = body.appliedMatrix_ == glm::mat4(0.0f);
        body.appliedMatrix_ = matrix;
        const btTransform pose = PoseOf(body.transform());
        // Measured before Bullet gets the new pose. A kinematic move of 0.1 in a step of 0.02
        // counts as a sweep at 5 units per second; a move of 3 is a jump and gives no velocity.
        const bool jumped = (pose.getOrigin() - native.getWorldTransform().getOrigin()).length() >
                            kTeleportDistance;
        native.setWorldTransform(pose);
        // A kinematic body swept by its transform gets the velocity of that sweep from Bullet.
        if (!body.isKinematic || placed || jumped) native.setInterpolationWorldTransform(pose);
        if (!body.isKinematic) native.activate(true);
        // Without this, a query made before the next step would look for the body at its old
        // bounds.
        world_->updateSingleAabb(&native);
        RecordPose(body, true);
    }
    if (body.isKinematic) {  // pushes and sleep do not apply to it
        // Dropped rather than kept, or pushes gathered while kinematic would all act at once when
        // the body turns dynamic.
        body.pendingForce_ = body.pendingVelocityChange_ = glm::vec3(0.0f);
        body.sleepRequest_ = Rigidbody::SleepRequest::None;
        return;
    }

    // WriteBack makes field and copy equal after a step, so a difference means the field was set
    // since then.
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
        // Bullet applies the linear factor to forces itself, but not to a velocity set directly.
        // The change adds to a velocity set above: (1, 0, 0) and a change of (0, 2, 0) give (1, 2,
        // 0).
        native.setLinearVelocity(native.getLinearVelocity() +
                                 ToBt(body.pendingVelocityChange_) * native.getLinearFactor());
        native.activate(true);
        body.pendingForce_ = body.pendingVelocityChange_ = glm::vec3(0.0f);
    }
    if (body.sleepRequest_ == Rigidbody::SleepRequest::Sleep) {
        native.setLinearVelocity(btVector3(0, 0, 0));
        native.setAngularVelocity(btVector3(0, 0, 0));
        native.setActivationState(ISLAND_SLEEPING);
        // Fields and copies are cleared together; otherwise the next sync would see a new velocity
        // and wake the body.
        body.velocity = body.appliedVelocity_ = glm::vec3(0.0f);
        body.angularVelocity = body.appliedAngularVelocity_ = glm::vec3(0.0f);
    } else if (body.sleepRequest_ == Rigidbody::SleepRequest::Wake) {
        native.activate(true);
    }
    body.sleepRequest_ = Rigidbody::SleepRequest::None;
}

// Records each pose and velocity it writes as applied, so that the next SyncBody reacts only to
// changes made after the step.
void PhysicsWorld::WriteBack() {
    // By depth, so that a parent has moved before its children are placed under it.
    for (Rigidbody* body : bodies_) {
        if (!body->inWorld_ || body->appliedKinematic_) continue;
        const btRigidBody& native = *body->body_;
        if (native.isActive()) {  // a sleeping body has not moved
            Transform& transform = body->transform();
            const btTransform& pose = native.getWorldTransform();
            transform.SetPositionAndRotation(ToGlm(pose.getOrigin()), ToGlm(pose.getRotation()));
            // Read back from the transform rather than built from Bullet's pose, because later
            // comparisons are exact and rounding would look like a move.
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
    // The last step's pose becomes the start of the blend and the new one its end.
    body.previousPosition_ = body.currentPosition_;
    body.previousRotation_ = body.currentRotation_;
    body.currentPosition_ = ToGlm(pose.getOrigin());
    body.currentRotation_ = ToGlm(pose.getRotation());
    if (fresh) {  // placed: nothing to come from
        body.previousPosition_ = body.currentPosition_;
        body.previousRotation_ = body.currentRotation_;
    }
}

// Only the transform is moved to the blended pose; the Bullet body stays at the last step, and
// SyncBody undoes the blend before reading the transform.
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
        // With steps of 0.02 and 0.015 elapsed since the last, the body is shown 0.75 of the way.
        // The clamp keeps a late step from carrying it past the newest pose.
        const float along = glm::clamp(since / time.fixedDeltaTime(), 0.0f, 1.0f);
        transform.SetPositionAndRotation(
            glm::mix(body->previousPosition_, body->currentPosition_, along),
            glm::slerp(body->previousRotation_, body->currentRotation_, along));
        // Lets the next frame or sync tell this pose from one set by a script.
        body->appliedMatrix_ = transform.localToWorldMatrix();
        body->interpolationShown_ = true;
    }
}

// Colliders go first, because their rebuilds fill the bodies' lists and mark the shapes that
// SyncBody then builds.
void PhysicsWorld::SyncTransforms() {
    for (Collider* collider : colliders_)
        SyncCollider(*collider);
    // Using the last step's length keeps a sync between steps from changing the damping.
    for (Rigidbody* body : bodies_)
        SyncBody(*body, lastStep_);
    stale_ = false;
}

}  // namespace engine
