// One physics step of 200 dynamic bodies and 30 joints through our layer, and the same world
// built on bare Bullet, from the same start and for the same number of steps. The difference is
// what the layer costs: syncing fields and transforms, writing poses back, tracking contacts.
#include <benchmark/benchmark.h>

#include <BulletDynamics/ConstraintSolver/btGeneric6DofSpring2Constraint.h>
#include <btBulletDynamicsCommon.h>

#include <array>
#include <chrono>
#include <cmath>
#include <memory>
#include <vector>

#include "platform/core/Engine.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/CharacterJoint.h"
#include "platform/physics/CollisionListener.h"
#include "platform/physics/FixedJoint.h"
#include "platform/physics/Physics.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/physics/Rigidbody.h"
#include "platform/physics/SphereCollider.h"

namespace {

constexpr int kBodies = 200;
constexpr int kJoints = 30;  // the first half fixed, the rest character joints
constexpr float kStep = 0.02f;
constexpr int kSteps = 500;  // 10 s: the pile falls, lands and comes to rest

// Where body i starts: a block of 8 × 5 per layer, five layers, boxes and balls alternating.
glm::vec3 StartOf(int i) {
    return {1.5f * static_cast<float>(i % 8), 2.0f + 1.5f * static_cast<float>(i / 40),
            1.5f * static_cast<float>((i / 8) % 5)};
}
bool IsBox(int i) {
    return i % 2 == 0;
}

// Hears every contact of its body, so that every pair is followed and reported.
class ContactCounter : public engine::Component, public engine::CollisionListener {
  public:
    void OnCollisionStay(const engine::Collision& collision) override {
        contacts += collision.contactCount();
    }
    long contacts = 0;
};

// The pile on our layer; `listening`: every body has a contact listener.
class LayerPile {
  public:
    explicit LayerPile(bool listening) : world_(engine_.AddSystem<engine::PhysicsWorld>()) {
        engine::Scene& scene = engine_.activeScene();
        engine::GameObject& ground = scene.CreateObject("ground");
        ground.transform().SetPosition({5, -0.5f, 3});
        ground.AddComponent<engine::BoxCollider>().size = {40, 1, 40};
        for (int i = 0; i < kBodies; ++i) {
            engine::GameObject& object = scene.CreateObject("body");
            object.transform().SetPosition(StartOf(i));
            if (IsBox(i)) {
                object.AddComponent<engine::BoxCollider>();
            } else {
                object.AddComponent<engine::SphereCollider>();
            }
            bodies_.push_back(&object.AddComponent<engine::Rigidbody>());
            if (listening) object.AddComponent<ContactCounter>();
        }
        for (int k = 0; k < kJoints; ++k) {
            engine::GameObject& own = bodies_[2 * k + 1]->gameObject();
            engine::Joint& joint =
                k < kJoints / 2
                    ? static_cast<engine::Joint&>(own.AddComponent<engine::FixedJoint>())
                    : own.AddComponent<engine::CharacterJoint>();
            joint.connectedBody = bodies_[2 * k];
        }
    }
    void Step() { world_.FixedStep(kStep); }
    glm::vec3 FirstPosition() const { return bodies_.front()->transform().position(); }

  private:
    engine::Engine engine_;
    engine::PhysicsWorld& world_;
    std::vector<engine::Rigidbody*> bodies_;
};

// Argument 1: every body has a contact listener; 0: none has.
void BM_StepThroughOurLayer(benchmark::State& state) {
    LayerPile pile(state.range(0) != 0);
    for (auto _ : state)
        pile.Step();
    benchmark::DoNotOptimize(pile.FirstPosition());
}

// The same pile on bare Bullet.
class BarePile {
  public:
    BarePile() : world_(&dispatcher_, &broadphase_, &solver_, &configuration_) {
        world_.setGravity(btVector3(0, -9.81f, 0));
        ground_.setWorldTransform(btTransform(btQuaternion::getIdentity(), btVector3(5, -0.5f, 3)));
        world_.addRigidBody(&ground_);
        // The damping our layer gives the default angular drag of 0.05.
        const float angularDamping = 1.0f - std::pow(1.0f + 0.05f * kStep, -1.0f / kStep);
        for (int i = 0; i < kBodies; ++i) {
            btCollisionShape* shape = IsBox(i) ? static_cast<btCollisionShape*>(&box_) : &ball_;
            btVector3 inertia;
            shape->calculateLocalInertia(1.0f, inertia);
            auto body = std::make_unique<btRigidBody>(1.0f, nullptr, shape, inertia);
            const glm::vec3 start = StartOf(i);
            body->setWorldTransform(
                btTransform(btQuaternion::getIdentity(), btVector3(start.x, start.y, start.z)));
            body->setSleepingThresholds(0.1f, 0.1f);
            body->setDamping(0, angularDamping);
            world_.addRigidBody(body.get());
            bodies_.push_back(std::move(body));
        }
        for (int k = 0; k < kJoints; ++k) {
            btRigidBody& own = *bodies_[2 * k + 1];
            btRigidBody& other = *bodies_[2 * k];
            const btTransform inOther =
                other.getWorldTransform().inverse() * own.getWorldTransform();
            if (k < kJoints / 2) {
                joints_.push_back(std::make_unique<btFixedConstraint>(
                    own, other, btTransform::getIdentity(), inOther));
            } else {
                auto joint = std::make_unique<btGeneric6DofSpring2Constraint>(
                    other, own, inOther, btTransform::getIdentity());
                joint->setLinearLowerLimit(btVector3(0, 0, 0));
                joint->setLinearUpperLimit(btVector3(0, 0, 0));
                const float twistLow = -20.0f * SIMD_RADS_PER_DEG,
                            twistHigh = 70.0f * SIMD_RADS_PER_DEG;
                const float swing = 40.0f * SIMD_RADS_PER_DEG;
                joint->setAngularLowerLimit(btVector3(twistLow, -swing, -swing));
                joint->setAngularUpperLimit(btVector3(twistHigh, swing, swing));
                joints_.push_back(std::move(joint));
            }
            world_.addConstraint(joints_.back().get(), true);
        }
    }
    ~BarePile() {
        for (auto& joint : joints_)
            world_.removeConstraint(joint.get());
        for (auto& body : bodies_)
            world_.removeRigidBody(body.get());
        world_.removeRigidBody(&ground_);
    }
    BarePile(const BarePile&) = delete;
    BarePile& operator=(const BarePile&) = delete;
    void Step() { world_.stepSimulation(kStep, 0, kStep); }

  private:
    btDefaultCollisionConfiguration configuration_;
    btCollisionDispatcher dispatcher_{&configuration_};
    btDbvtBroadphase broadphase_;
    btSequentialImpulseConstraintSolver solver_;
    btDiscreteDynamicsWorld world_;
    btBoxShape groundShape_{btVector3(20, 0.5f, 20)};
    btRigidBody ground_{0, nullptr, &groundShape_};
    btBoxShape box_{btVector3(0.5f, 0.5f, 0.5f)};
    btSphereShape ball_{0.5f};
    std::vector<std::unique_ptr<btRigidBody>> bodies_;
    std::vector<std::unique_ptr<btTypedConstraint>> joints_;
};

void BM_StepOnBareBullet(benchmark::State& state) {
    BarePile pile;
    for (auto _ : state)
        pile.Step();
}

// Both piles stepped side by side, a step of each in turn, from the same start: ratio is our
// layer's time over bare Bullet's for the whole fall, in one run, so both see the same machine.
void BM_LayerOverBareBullet(benchmark::State& state) {
    using Clock = std::chrono::steady_clock;
    Clock::duration layer{}, bare{};
    for (auto _ : state) {
        LayerPile ours(state.range(0) != 0);
        BarePile theirs;
        for (int step = 0; step < kSteps; ++step) {
            const auto start = Clock::now();
            ours.Step();
            const auto middle = Clock::now();
            theirs.Step();
            layer += middle - start;
            bare += Clock::now() - middle;
        }
        benchmark::DoNotOptimize(ours.FirstPosition());
    }
    state.counters["ratio"] =
        std::chrono::duration<double>(layer).count() / std::chrono::duration<double>(bare).count();
    state.SetLabel(state.range(0) ? "with listeners; goal: ratio at most 1.05"
                                  : "no listeners; goal: ratio at most 1.05");
}

// Queries in a level-sized scene: 500 static boxes of scenery and 50 resting bodies. Queries of
// one frame share a single pass that gives Bullet the changes made since the last; argument 3
// measures that pass alone.
void BM_Queries(benchmark::State& state) {
    engine::Engine engine;
    engine.AddSystem<engine::PhysicsWorld>();
    engine::Scene& scene = engine.activeScene();
    for (int i = 0; i < 500; ++i) {
        engine::GameObject& object = scene.CreateObject("scenery");
        object.transform().SetPosition(
            {2.0f * static_cast<float>(i % 25), 0, 2.0f * static_cast<float>(i / 25)});
        object.AddComponent<engine::BoxCollider>();
    }
    for (int i = 0; i < 50; ++i) {
        engine::GameObject& object = scene.CreateObject("body");
        object.transform().SetPosition({2.0f * static_cast<float>(i), 1.0f, 5.0f});
        object.AddComponent<engine::SphereCollider>();
        object.AddComponent<engine::Rigidbody>();
    }
    auto& world = *engine.GetSystem<engine::PhysicsWorld>();
    engine.Run(30);
    std::array<engine::RaycastHit, 5> hits;
    std::array<engine::Handle<engine::Collider>, 20> found;
    int query = 0;
    for (auto _ : state) {
        const glm::vec3 from(static_cast<float>(query++ % 40), 10, 10);
        switch (state.range(0)) {
            case 0: {
                engine::RaycastHit hit;
                benchmark::DoNotOptimize(engine::Physics::Raycast(from, {0, -1, 0.2f}, hit));
                break;
            }
            case 1:
                benchmark::DoNotOptimize(
                    engine::Physics::SphereCastNonAlloc(from, 0.5f, {0, -1, 0.2f}, hits, 500));
                break;
            case 3:
                world.SyncTransforms();
                break;
            default:
                benchmark::DoNotOptimize(
                    engine::Physics::OverlapSphereNonAlloc({from.x, 0, 10}, 3, found));
        }
    }
}

}  // namespace

// 0: ray cast, 1: sphere cast (5 hits), 2: overlap sphere (20 colliders), 3: the sync pass.
BENCHMARK(BM_Queries)->Arg(0)->Arg(1)->Arg(2)->Arg(3)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_StepThroughOurLayer)
    ->Arg(0)
    ->Arg(1)
    ->Iterations(kSteps)
    ->Repetitions(5)
    ->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_StepOnBareBullet)->Iterations(kSteps)->Repetitions(5)->Unit(benchmark::kMicrosecond);
// Argument 1: every body has a contact listener; 0: none has.
BENCHMARK(BM_LayerOverBareBullet)->Arg(0)->Arg(1)->Iterations(5)->Unit(benchmark::kMillisecond);
