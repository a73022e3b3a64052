// The queries of PhysicsWorld: ray and sphere casts and overlap tests.
#include <algorithm>

#include <BulletCollision/NarrowPhaseCollision/btGjkEpa2.h>

#include "platform/physics/BulletSupport.h"
#include "platform/physics/Collider.h"
#include "platform/physics/PhysicsWorld.h"

namespace engine {
namespace {

// Rays and sweeps stop here when they are given no length.
constexpr float kFarthest = 1.0e5f;

// The part of a body's compound shape that a ray or sweep met, or -1.
int ChildOf(const btCollisionWorld::LocalShapeInfo* info) {
    // Bullet puts the index of a compound's child in the triangle index. Without shape info, -1
    // makes ColliderOf take the body's first collider.
    return info ? info->m_triangleIndex : -1;
}

}  // namespace

// The layer is decisive; triggers matter only after it. UseGlobal defers to queriesHitTriggers, so
// with that off a trigger is refused unless the caller passes Collide. The applied trigger state
// is tested, as that is what Bullet currently holds.
bool PhysicsWorld::Accepts(const Collider& collider, LayerMask mask,
                           QueryTriggerInteraction triggers) const {
    if (!mask.Contains(collider.gameObject().layer())) return false;
    const bool hitTriggers = triggers == QueryTriggerInteraction::Collide ||
                             (triggers == QueryTriggerInteraction::UseGlobal && queriesHitTriggers);
    return hitTriggers || !collider.appliedTrigger_;
}

bool PhysicsWorld::Raycast(const glm::vec3& origin, const glm::vec3& direction, RaycastHit& hit,
                           float maxDistance, LayerMask mask, QueryTriggerInteraction triggers) {
    // A direction this short cannot be normalised reliably. Writing the distance test as a
    // negation refuses NaN as well as zero and negative lengths.
    if (glm::dot(direction, direction) < 1.0e-12f || !(maxDistance > 0.0f)) return false;
    SyncForQuery();
    // An infinite distance would give an end point Bullet cannot use, so it becomes 100000 units.
    const float length = std::min(maxDistance, kFarthest);
    const btVector3 from = ToBt(origin), to = ToBt(origin + glm::normalize(direction) * length);

    // Adds the collider and the layer and trigger rules to Bullet's closest-hit callback, which by
    // itself only knows the collision object.
    struct Nearest final : btCollisionWorld::ClosestRayResultCallback {
        Nearest(const btVector3& from, const btVector3& to, const PhysicsWorld& world,
                LayerMask mask, QueryTriggerInteraction triggers)
            : ClosestRayResultCallback(from, to), world(world), mask(mask), triggers(triggers) {}
        btScalar addSingleResult(btCollisionWorld::LocalRayResult& result,
                                 bool normalInWorldSpace) override {
            Collider* met =
                world.ColliderOf(*result.m_collisionObject, ChildOf(result.m_localShapeInfo));
            // Returning the current fraction leaves the ray as long as it was, so it passes
            // through a refused collider and can still meet one behind it.
            if (!met || !world.Accepts(*met, mask, triggers)) return m_closestHitFraction;
            collider = met;
            // The base class stores the point and normal and shortens the ray to this hit, so that
            // farther ones are dropped.
            return ClosestRayResultCallback::addSingleResult(result, normalInWorldSpace);
        }
        const PhysicsWorld& world;
        LayerMask mask;
        QueryTriggerInteraction triggers;
        Collider* collider = nullptr;
    } nearest(from, to, *this, mask, triggers);
    world_->rayTest(from, to, nearest);
    // On a miss the caller's hit is left untouched.
    if (!nearest.collider) return false;
    hit.point = ToGlm(nearest.m_hitPointWorld);
    hit.normal = glm::normalize(ToGlm(nearest.m_hitNormalWorld));
    // The fraction is relative to the capped length: 0.2 of a 50 unit ray is a distance of 10.
    hit.distance = nearest.m_closestHitFraction * length;
    hit.collider = nearest.collider;
    return true;
}

int PhysicsWorld::SphereCastNonAlloc(const glm::vec3& origin, float radius,
                                     const glm::vec3& direction, std::span<RaycastHit> results,
                                     float maxDistance, LayerMask mask,
                                     QueryTriggerInteraction triggers) {
    // The same tests as for a ray, plus the radius; here too the negated comparisons refuse NaN.
    if (glm::dot(direction, direction) < 1.0e-12f || !(maxDistance > 0.0f) || !(radius > 0.0f))
        return 0;
    SyncForQuery();
    const float length = std::min(maxDistance, kFarthest);
    // A sphere looks the same however it is turned, so both ends of the sweep use the identity
    // rotation.
    const btTransform from(btQuaternion::getIdentity(), ToBt(origin));
    const btTransform to(btQuaternion::getIdentity(),
                         ToBt(origin + glm::normalize(direction) * length));

    // Keeps every collider met (the nearest point of each), never narrowing the sweep.
    struct Every final : btCollisionWorld::ConvexResultCallback {
        Every(const PhysicsWorld& world, std::vector<RaycastHit>& hits, float length,
              LayerMask mask, QueryTriggerInteraction triggers)
            : world(world), hits(hits), length(length), mask(mask), triggers(triggers) {}
        btScalar addSingleResult(btCollisionWorld::LocalConvexResult& result,
                                 bool normalInWorldSpace) override {
            Collider* met =
                world.ColliderOf(*result.m_hitCollisionObject, ChildOf(result.m_localShapeInfo));
            // A fraction of 1 keeps the sweep at full length, both here and for accepted hits
            // below.
            if (!met || !world.Accepts(*met, mask, triggers)) return 1.0f;
            // Bullet may give the normal in the space of the object that was hit, in which case
            // that object's rotation brings it to world space. The hit point is already in world
            // space, in spite of its field's name.
            const btVector3 normal =
                normalInWorldSpace ? result.m_hitNormalLocal
                                   : result.m_hitCollisionObject->getWorldTransform().getBasis() *
                                         result.m_hitNormalLocal;
            const RaycastHit hit{ToGlm(result.m_hitPointLocal), glm::normalize(ToGlm(normal)),
                                 result.m_hitFraction * length, met};
            // One collider can be reported several times, for instance by several triangles of a
            // mesh. If it is met at 4 and later at 3, the entry is replaced by the hit at 3.
            auto same = std::find_if(hits.begin(), hits.end(),
                                     [met](const RaycastHit& h) { return h.collider == met; });
            if (same == hits.end()) {
                hits.push_back(hit);
            } else if (hit.distance < same->distance) {
                *same = hit;
            }
            return 1.0f;
        }
        const PhysicsWorld& world;
        std::vector<RaycastHit>& hits;
        float length;
        LayerMask mask;
        QueryTriggerInteraction triggers;
    };
    // The buffer is a member so that its memory is reused between casts; each cast starts by
    // emptying it.
    sweepHits_.clear();
    Every every(*this, sweepHits_, length, mask, triggers);
    btSphereShape sphere(radius);
    world_->convexSweepTest(&sphere, from, to, every);
    // Bullet reports hits in no useful order. Sorting before the cut below means a short span gets
    // the nearest ones: with five hits and room for three, the two farthest are lost and 3 is
    // returned.
    std::sort(sweepHits_.begin(), sweepHits_.end(),
              [](const RaycastHit& a, const RaycastHit& b) { return a.distance < b.distance; });
    const size_t count = std::min(sweepHits_.size(), results.size());
    std::copy_n(sweepHits_.begin(), count, results.begin());
    return static_cast<int>(count);
}

int PhysicsWorld::OverlapSphereNonAlloc(const glm::vec3& position, float radius,
                                        std::span<Handle<Collider>> results, LayerMask mask,
                                        QueryTriggerInteraction triggers) {
    // Refuses zero, negative and NaN radii before a shape is made.
    if (!(radius > 0.0f)) return 0;
    const btSphereShape sphere(radius);
    return Overlap(sphere, position, glm::quat(1, 0, 0, 0), results, mask, triggers);
}

int PhysicsWorld::OverlapBoxNonAlloc(const glm::vec3& center, const glm::vec3& halfExtents,
                                     std::span<Handle<Collider>> results,
                                     const glm::quat& orientation, LayerMask mask,
                                     QueryTriggerInteraction triggers) {
    // Testing the smallest half extent covers all three sides: a box of 1, 0, 1 has no volume and
    // finds nothing.
    if (!(glm::min(halfExtents.x, glm::min(halfExtents.y, halfExtents.z)) > 0.0f)) return 0;
    // The temporary box shape lives until the end of this full expression, so the reference passed
    // to Overlap stays valid throughout the call.
    return Overlap(*MakeBoxShape(halfExtents), center, orientation, results, mask, triggers);
}

// Candidates come from the broadphase; convex parts are tested with GJK alone (distance between
// the shapes' cores against their margins), which needs no penetration depth and so stays cheap
// however deep the overlap. Meshes go through Bullet's contact test.
int PhysicsWorld::Overlap(const btConvexShape& shape, const glm::vec3& position,
                          const glm::quat& rotation, std::span<Handle<Collider>> results,
                          LayerMask mask, QueryTriggerInteraction triggers) {
    // Must come before the broadphase is read, or objects moved since the last sync would be
    // looked up at their old bounds.
    SyncForQuery();
    const btTransform pose(ToBt(rotation), ToBt(position));
    btVector3 low, high;
    shape.getAabb(pose, low, high);
    // Collects the objects whose bounding boxes meet that of the shape. Returning true lets the
    // search go on; a box overlap alone does not prove that the shapes touch.
    struct Gather final : btBroadphaseAabbCallback {
        explicit Gather(std::vector<const btCollisionObject*>& found) : found(found) {}
        bool process(const btBroadphaseProxy* proxy) override {
            found.push_back(static_cast<const btCollisionObject*>(proxy->m_clientObject));
            return true;
        }
        std::vector<const btCollisionObject*>& found;
    };
    candidates_.clear();
    Gather gather(candidates_);
    world_->getBroadphase()->aabbTest(low, high, gather);

    // A bare collision object that is never added to the world. It only carries the shape and pose
    // for the contact test used on parts that are not convex.
    btCollisionObject probe;
    probe.setCollisionShape(const_cast<btConvexShape*>(&shape));
    probe.setWorldTransform(pose);
    overlapping_.clear();
    auto consider = [&](Collider* collider, const btCollisionShape& part,
                        const btTransform& partPose, const btCollisionObject& object) {
        // The null test also stops bodies without colliders before their empty shape is examined.
        // The search of earlier finds keeps each collider single and spares a second exact test.
        if (!collider || !Accepts(*collider, mask, triggers) ||
            std::find(overlapping_.begin(), overlapping_.end(), collider) != overlapping_.end()) {
            return;
        }
        if (part.isConvex()
                ? ConvexTouches(shape, pose, static_cast<const btConvexShape&>(part), partPose)
                : ContactTouches(probe, object)) {
            overlapping_.push_back(collider);
        }
    };
    for (const btCollisionObject* object : candidates_) {
        const btCollisionShape& whole = *object->getCollisionShape();
        if (!whole.isCompound()) {
            // A plain shape has no children, and with -1 ColliderOf gives the standalone collider
            // or the body's first one.
            consider(ColliderOf(*object, -1), whole, object->getWorldTransform(), *object);
            continue;
        }
        const auto& compound = static_cast<const btCompoundShape&>(whole);
        // Parts are tested one by one, so only the colliders that really touch are reported, not
        // the whole body. A child's pose is relative to the body, hence the product of the two
        // transforms.
        for (int i = 0; i < compound.getNumChildShapes(); ++i) {
            consider(ColliderOf(*object, i), *compound.getChildShape(i),
                     object->getWorldTransform() * compound.getChildTransform(i), *object);
        }
    }
    // Results keep the order in which they were found, not that of distance, and those beyond the
    // span are dropped.
    const size_t count = std::min(overlapping_.size(), results.size());
    for (size_t i = 0; i < count; ++i)
        results[i] = overlapping_[i];
    return static_cast<int>(count);
}

// Distance fails when the cores themselves overlap, which counts as touching. Otherwise the gap
// between cores is compared with both margins. A sphere's core is its centre and its margin the
// radius, so spheres of 0.5 and 1 with centres 1.4 apart touch (1.4 <= 1.5), while at 1.6 they do
// not. The vector (1, 0, 0) is only the first search direction.
bool PhysicsWorld::ConvexTouches(const btConvexShape& shape, const btTransform& pose,
                                 const btConvexShape& part, const btTransform& partPose) {
    btGjkEpaSolver2::sResults result;
    const bool apart =
        btGjkEpaSolver2::Distance(&shape, pose, &part, partPose, btVector3(1, 0, 0), result);
    return !apart || result.distance <= shape.getMargin() + part.getMargin();
}

bool PhysicsWorld::ContactTouches(btCollisionObject& probe, const btCollisionObject& object) {
    struct Touching final : btCollisionWorld::ContactResultCallback {
        btScalar addSingleResult(btManifoldPoint& point, const btCollisionObjectWrapper*, int, int,
                                 const btCollisionObjectWrapper*, int, int) override {
            // Bullet can report points where the surfaces are still apart, so only a distance of
            // zero or less counts. One such point is enough, whatever the others say.
            touching = touching || point.getDistance() <= 0.0f;
            return 0.0f;
        }
        bool touching = false;
    } touching;
    // The cast is needed because contactPairTest takes non-const objects. The callback may not run
    // at all, and then the result stays false.
    world_->contactPairTest(&probe, const_cast<btCollisionObject*>(&object), touching);
    return touching.touching;
}

}  // namespace engine
