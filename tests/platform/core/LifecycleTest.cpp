/*
 * Pins down which hooks run, and in what order, as objects are created, stepped, moved and
 * destroyed. Recorder components write their hooks into the fixture's journal, and Hook components
 * run a test's own code while their object is dying. A test often steps once to get creation and
 * start out of the way, clears the journal, then compares what the next frame adds. Creation hooks
 * run at once unless a batch or held creation delays them, while destruction waits for the end of
 * the frame.
 */
#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "platform/core/ComponentRegistry.h"
#include "support/CaseName.h"
#include "support/EngineFixture.h"

namespace {

using engine::Engine;
using engine::GameObject;
using engine::Handle;

// Records every hook it receives into a shared journal, as "name:hook".
class Recorder : public engine::Component {
  public:
    // Keeps a reference, so the journal must outlive the component, its destroy hook included.
    explicit Recorder(std::vector<std::string>& journal) : journal_(journal) {}

    // The object's name is read when the hook runs, so renaming an object changes its later lines
    // only. The dying-object cases below rely on this.
    void Note(const std::string& hook) { journal_.push_back(gameObject().name() + ":" + hook); }

  protected:
    void OnCreate() override { Note("create"); }
    void OnEnable() override { Note("enable"); }
    void OnStart() override { Note("start"); }
    void OnFixedUpdate() override { Note("fixed"); }
    void OnUpdate() override { Note("update"); }
    void OnLateUpdate() override { Note("late"); }
    void OnDisable() override { Note("disable"); }
    void OnDestroy() override { Note("destroy"); }

  private:
    std::vector<std::string>& journal_;
};

// The journal is a base listed first, so it outlives the engine and its last hooks.
struct Journal {
    std::vector<std::string> journal;
};

class LifecycleTest : public Journal, public testing_support::EngineFixture {};

TEST_F(LifecycleTest, BatchCreatesEveryObjectBeforeAnyIsStarted) {
    {
        Engine::CreationBatch batch(engine);
        Create("a").AddComponent<Recorder>(journal);
        Create("b").AddComponent<Recorder>(journal);
        EXPECT_TRUE(journal.empty()) << "creation waits for the batch to close";
    }
    // Create and enable come as a pair for each object; it is not every create first.
    EXPECT_EQ(journal, (std::vector<std::string>{"a:create", "a:enable", "b:create", "b:enable"}));
    journal.clear();
    engine.Step();
    // Stepping goes the other way round: each phase runs over all the objects before the next
    // phase begins.
    EXPECT_EQ(journal, (std::vector<std::string>{"a:start", "b:start", "a:update", "b:update",
                                                 "a:late", "b:late"}));
}

// Asks at creation for a delayed call, which notes what it finds of the objects made with it.
class Caller : public engine::Component {
  public:
    std::vector<std::string> found;
    // Keeps the names the engine can find at the moment of the call, which shows how much of the
    // tree was visible then.
    void Look() {
        for (const char* name : {"a", "b", "c"}) {
            if (engine().Find(name)) found.emplace_back(name);
        }
    }

  protected:
    // Invoke takes the operation by name, so the type must have been registered with "Look" before
    // this hook runs.
    void OnCreate() override { Invoke("Look", 0.0f); }
};

// A held creation creates a share at a time. Until its last share, what waits is unseen, nothing
// of it starts and delayed calls wait, so the call a creation hook asked for finds the whole tree.
TEST_F(LifecycleTest, AHeldCreationIsSeenStartedAndCalledOnlyOnceAllOfItIsCreated) {
    engine::ComponentRegistry::Global().Register<Caller>("Caller").Operation("Look", &Caller::Look);
    Engine::HeldCreation creation(engine);
    Caller* caller = nullptr;
    {
        // Objects made while this is alive wait in the held creation instead of being created at
        // once.
        Engine::HeldCreation::Building building(creation);
        caller = &Create("caller").AddComponent<Caller>();
        for (const char* name : {"a", "b", "c"})
            Create(name).AddComponent<Recorder>(journal);
    }
    EXPECT_EQ(engine.Find("a"), nullptr) << "not created yet";
    // Four objects wait: caller, a, b and c. A share of two creates caller and a, and the result
    // is false because b and c are left.
    EXPECT_FALSE(creation.CreateSome(2));
    // The caller has no Recorder, so its own creation leaves no line.
    EXPECT_EQ(journal, (std::vector<std::string>{"a:create", "a:enable"}));
    engine.Run(3);
    EXPECT_NE(engine.Find("a"), nullptr);
    EXPECT_EQ(engine.Find("b"), nullptr);
    EXPECT_TRUE(caller->found.empty()) << "the call waits for the rest";
    EXPECT_EQ(journal.size(), 2u) << "nothing starts or steps meanwhile";

    // The second share takes b and c, and true says that nothing is left waiting.
    EXPECT_TRUE(creation.CreateSome(2));
    journal.clear();
    engine.Step();
    EXPECT_EQ(caller->found, (std::vector<std::string>{"a", "b", "c"}));
    // Only the starts are compared; the updates of the same frame follow them in the journal.
    EXPECT_EQ(std::vector<std::string>(journal.begin(), journal.begin() + 3),
              (std::vector<std::string>{"a:start", "b:start", "c:start"}));
}

TEST_F(LifecycleTest, FrameOrderIsFixedStepsThenFrameThenAfterFrame) {
    engine.time().SetFixedDeltaTime(1.0f / 120.0f);  // two fixed steps per 1/60 s frame
    Create("a").AddComponent<Recorder>(journal);
    // Uses up the create, enable and start lines, leaving a plain frame to compare.
    engine.Step();
    journal.clear();
    engine.Step();
    EXPECT_EQ(journal, (std::vector<std::string>{"a:fixed", "a:fixed", "a:update", "a:late"}));
}

TEST_F(LifecycleTest, InactiveObjectsAreNotCreatedUntilActivated) {
    GameObject& parent = Create("parent");
    parent.SetActive(false);
    // The child is active itself but counts as inactive through its parent.
    Create("child", &parent).AddComponent<Recorder>(journal);
    engine.Step();
    EXPECT_TRUE(journal.empty());
    parent.SetActive(true);
    // No step lies between the activation and this check: the hooks run inside SetActive.
    EXPECT_EQ(journal, (std::vector<std::string>{"child:create", "child:enable"}));
    parent.SetActive(false);
    EXPECT_EQ(journal.back(), "child:disable");
}

TEST_F(LifecycleTest, DestructionHappensAtEndOfFrameAndHandlesTurnToNone) {
    GameObject& parent = Create("parent");
    GameObject& child = Create("child", &parent);
    auto& recorder = child.AddComponent<Recorder>(journal);
    Handle<GameObject> parentHandle = &parent;
    Handle<GameObject> childHandle = &child;
    Handle<Recorder> recorderHandle = &recorder;
    engine.Step();

    // Only marks the parent; the object, its child and their handles stay valid until the step
    // below ends.
    engine.Destroy(parent);
    EXPECT_TRUE(parentHandle) << "still there until the end of the frame";
    EXPECT_TRUE(parent.IsDestroying());
    journal.clear();
    engine.Step();
    // The parent has no Recorder, so both lines are the child's, which was never destroyed by
    // name.
    EXPECT_EQ(journal, (std::vector<std::string>{"child:disable", "child:destroy"}));
    EXPECT_TRUE(parentHandle == nullptr);
    EXPECT_TRUE(childHandle == nullptr);
    EXPECT_TRUE(recorderHandle == nullptr);
    EXPECT_FALSE(recorderHandle);
    EXPECT_TRUE(scene().roots().empty());

    // A new object may reuse the slot; the old handle must not see it.
    GameObject& reused = Create("reused");
    EXPECT_TRUE(parentHandle == nullptr);
    EXPECT_TRUE(Handle<GameObject>(&reused));
}

// An object put under a dying one before the end of the frame goes with it, hooks and all, and
// no step list keeps its components.
TEST_F(LifecycleTest, AnObjectMovedUnderADyingOneDiesWithIt) {
    GameObject& doomed = Create("doomed");
    GameObject& newcomer = Create("newcomer");
    newcomer.AddComponent<Recorder>(journal);
    engine.Step();

    engine.Destroy(doomed);
    // The parent was marked before the newcomer arrived, so the mark has to reach it through the
    // move or at the end of the frame.
    newcomer.SetParent(&doomed);
    journal.clear();
    engine.Step();
    const std::vector<std::string> last{"newcomer:disable", "newcomer:destroy"};
    // Guards the iterator arithmetic below. Only the last two lines are compared, as the newcomer
    // may still be stepped earlier in its last frame.
    ASSERT_GE(journal.size(), last.size());
    EXPECT_TRUE(std::equal(last.begin(), last.end(), journal.end() - 2));
    EXPECT_TRUE(scene().roots().empty());
    journal.clear();
    // A component left on a step list would write lines in these frames.
    engine.Run(2);
    EXPECT_TRUE(journal.empty());
}

// Moving out from under a dying parent saves what was not destroyed for itself.
TEST_F(LifecycleTest, AnObjectMovedOutFromUnderADyingParentLivesOn) {
    GameObject& parent = Create("parent");
    GameObject& saved = Create("saved", &parent);
    GameObject& doomedChild = Create("doomedChild", &saved);
    auto& kept = saved.AddComponent<Recorder>(journal);
    auto& dropped = saved.AddComponent<Recorder>(journal);
    GameObject& leaver = Create("leaver", &parent);
    engine.Step();

    // The saved object is dying only through its parent, while its second recorder, its child and
    // the leaver are each destroyed for themselves as well. Moving away can lift the first kind of
    // mark but not the second.
    engine.Destroy(parent);
    engine.Destroy(dropped);
    engine.Destroy(doomedChild);
    engine.Destroy(leaver);
    saved.SetParent(nullptr);
    leaver.SetParent(nullptr);  // destroyed for itself: moving does not save it
    // Taken while everything still exists, since after the step the plain references to the
    // destroyed ones are dangling.
    Handle<GameObject> savedHandle = &saved, doomedHandle = &doomedChild, leaverHandle = &leaver;
    Handle<Recorder> keptHandle = &kept, droppedHandle = &dropped;
    journal.clear();
    engine.Step();

    EXPECT_TRUE(savedHandle);
    EXPECT_FALSE(saved.IsDestroying());
    EXPECT_TRUE(keptHandle);
    EXPECT_FALSE(droppedHandle);
    EXPECT_FALSE(doomedHandle);
    EXPECT_FALSE(leaverHandle);
    journal.clear();
    engine.Step();
    // Both recorders write under the name "saved", so a count of one also shows that the dropped
    // one is no longer stepped.
    EXPECT_EQ(std::count(journal.begin(), journal.end(), "saved:update"), 1) << "still stepped";
    engine.Destroy(saved);  // and it can still be destroyed later
    engine.Step();
    EXPECT_FALSE(savedHandle);
}

TEST_F(LifecycleTest, DestroyingAComponentAloneKeepsItsObject) {
    GameObject& object = Create("a");
    auto& recorder = object.AddComponent<Recorder>(journal);
    engine.Step();
    engine.Destroy(recorder);
    engine.Destroy(recorder);  // twice is harmless
    engine.Step();
    EXPECT_EQ(object.components().size(), 0u);
    // Two requests still give a single destroy hook.
    EXPECT_EQ(std::count(journal.begin(), journal.end(), "a:destroy"), 1);
}

TEST_F(LifecycleTest, ComponentsAddedDuringAFrameStartOnTheNextOne) {
    class Spawner : public engine::Component {
      public:
        explicit Spawner(std::vector<std::string>& journal) : journal_(journal) {}

      protected:
        // Spawns on the first update only; the flag keeps the second frame from adding another
        // object.
        void OnUpdate() override {
            if (!spawned_) Create();
        }

      private:
        void Create() {
            spawned_ = true;
            gameObject().scene().CreateObject("spawned").AddComponent<Recorder>(journal_);
        }
        std::vector<std::string>& journal_;
        bool spawned_ = false;
    };
    Create("spawner").AddComponent<Spawner>(journal);
    engine.Step();
    // The new object is created and enabled inside the spawner's update, but gets no start, update
    // or late update in that frame.
    EXPECT_EQ(journal, (std::vector<std::string>{"spawned:create", "spawned:enable"}));
    journal.clear();
    engine.Step();
    EXPECT_EQ(journal.front(), "spawned:start");
}

TEST_F(LifecycleTest, FindsByNameTagPathAndType) {
    GameObject& level = Create("Level 1");
    GameObject& enemies = Create("Enemies", &level);
    GameObject& enemy = Create("Enemy", &enemies);
    enemy.SetTag("Target");
    enemy.AddComponent<Recorder>(journal);
    // A bare name matches at any depth, a path given to the engine begins at a root, and a path
    // given to an object begins at its children.
    EXPECT_EQ(engine.Find("Enemy"), &enemy);
    EXPECT_EQ(engine.Find("Level 1/Enemies/Enemy"), &enemy);
    EXPECT_EQ(level.Find("Enemies/Enemy"), &enemy);
    EXPECT_EQ(engine.FindWithTag("Target"), &enemy);
    EXPECT_EQ(engine.FindObjectOfType<Recorder>(), enemy.GetComponent<Recorder>());
    EXPECT_EQ(level.GetComponentInChildren<Recorder>(), enemy.GetComponent<Recorder>());
    // Hides everything below it as well: the enemy is active itself, yet searches pass over it.
    enemies.SetActive(false);
    EXPECT_EQ(engine.Find("Enemy"), nullptr);
    EXPECT_EQ(engine.FindObjectOfType<Recorder>(), nullptr);
    // The argument lets the search include inactive objects.
    EXPECT_NE(engine.FindObjectOfType<Recorder>(true), nullptr);
}

TEST_F(LifecycleTest, UnloadedSceneIsGoneAtEndOfFrameAndPersistentObjectsSurvive) {
    engine::Scene& world = engine.CreateScene("World 1", 2);
    GameObject& keeper = world.CreateObject("Keeper");
    world.CreateObject("Level").AddComponent<Recorder>(journal);
    // Moves the keeper into the persistent scene, so unloading its first scene no longer reaches
    // it.
    engine.DontDestroyOnLoad(keeper);
    Handle<GameObject> keeperHandle = &keeper;
    engine.UnloadScene(world);
    engine.Step();
    EXPECT_EQ(engine.FindScene("World 1"), nullptr);
    EXPECT_TRUE(keeperHandle);
    EXPECT_EQ(&keeperHandle->scene(), &engine.persistentScene());
    EXPECT_EQ(journal.back(), "Level:destroy");
}

// An object made in a scene after its unload was asked for (here by the destroy hook of one of
// its objects) goes with the scene, hooks and all, instead of being freed behind the engine.
TEST_F(LifecycleTest, ObjectsMadeInAnUnloadingSceneGoWithIt) {
    class Debris : public engine::Component {
      public:
        explicit Debris(std::vector<std::string>& journal) : journal_(journal) {}

      protected:
        void OnDestroy() override {
            // Runs while the scene is already being unloaded, so the new object arrives after the
            // others were marked.
            gameObject().scene().CreateObject("debris").AddComponent<Recorder>(journal_);
        }

      private:
        std::vector<std::string>& journal_;
    };
    engine::Scene& world = engine.CreateScene("World 1", 2);
    world.CreateObject("Crate").AddComponent<Debris>(journal);
    engine.Step();
    engine.UnloadScene(world);
    engine.Step();
    EXPECT_EQ(engine.FindScene("World 1"), nullptr);
    // The debris gets its whole life within the unload: no start or update line stands between
    // enable and disable. The crate has no Recorder and leaves no line.
    EXPECT_EQ(journal, (std::vector<std::string>{"debris:create", "debris:enable", "debris:disable",
                                                 "debris:destroy"}));
    journal.clear();
    engine.Run(2);
    EXPECT_TRUE(journal.empty());
}

}  // namespace

namespace {

// Runs what a test gives it from the hooks of a dying object.
class Hook : public engine::Component {
  public:
    // Either may stay empty; the hooks test before calling, because calling an empty std::function
    // throws.
    std::function<void(Hook&)> onDisable, onDestroy;

  protected:
    void OnDisable() override {
        if (onDisable) onDisable(*this);
    }
    void OnDestroy() override {
        if (onDestroy) onDestroy(*this);
    }
};

// A change to the structure under a dying object, made from one of its hooks.
struct DyingHookCase {
    const char* name;
    bool fromDestroy;  // else from OnDisable
    // A plain function pointer, so the lambdas of the cases cannot capture and get all they need
    // as arguments.
    void (*change)(GameObject& dying, std::vector<std::string>& journal);
    // The journal lines of the object the change made or moved.
    std::vector<std::string> expected;
};

class DyingHookTest : public LifecycleTest, public ::testing::WithParamInterface<DyingHookCase> {};

// Whatever is attached under a dying object dies with it, hooks and all, and nothing of it is
// stepped or left on a step list afterwards; what is under it cannot be carried out any more.
TEST_P(DyingHookTest, WhatIsUnderADyingObjectDiesWithIt) {
    const DyingHookCase& test = GetParam();
    GameObject& dying = Create("dying");
    Create("child", &dying).AddComponent<Recorder>(journal);
    Hook& hook = dying.AddComponent<Hook>();
    (test.fromDestroy ? hook.onDestroy : hook.onDisable) = [&](Hook& self) {
        test.change(self.gameObject(), journal);
    };
    engine.Step();
    journal.clear();

    engine.Destroy(dying);
    // The first frame carries out the destruction; the other two would show anything still being
    // stepped.
    engine.Run(3);
    EXPECT_TRUE(scene().roots().empty());
    std::vector<std::string> changed;
    for (const std::string& line : journal) {
        // Drops what the child wrote under its first name. A case that renames it keeps the lines
        // written after the renaming.
        if (!line.starts_with("child:")) changed.push_back(line);
    }
    EXPECT_EQ(changed, test.expected);
}

// No start or update among them: what arrives under a dying object is created and then taken down
// without being stepped.
const std::vector<std::string> kCreatedThenDestroyed{"late:create", "late:enable", "late:disable",
                                                     "late:destroy"};

INSTANTIATE_TEST_SUITE_P(
    Changes, DyingHookTest,
    ::testing::Values(
        DyingHookCase{"AddComponentFromDisable", false,
                      [](GameObject& dying, auto& journal) {
                          // Renamed before the component is added, as its create line would
                          // otherwise read "dying:create".
                          dying.SetName("late");
                          dying.AddComponent<Recorder>(journal);
                      },
                      kCreatedThenDestroyed},
        DyingHookCase{"AddComponentFromDestroy", true,
                      [](GameObject& dying, auto& journal) {
                          dying.SetName("late");
                          dying.AddComponent<Recorder>(journal);
                      },
                      kCreatedThenDestroyed},
        DyingHookCase{
            "CreateChildFromDisable", false,
            [](GameObject& dying, auto& journal) {
                dying.scene().CreateObject("late", &dying).AddComponent<Recorder>(journal);
            },
            kCreatedThenDestroyed},
        DyingHookCase{
            "CreateChildFromDestroy", true,
            [](GameObject& dying, auto& journal) {
                dying.scene().CreateObject("late", &dying).AddComponent<Recorder>(journal);
            },
            kCreatedThenDestroyed},
        DyingHookCase{"MoveObjectUnderFromDestroy", true,
                      [](GameObject& dying, auto& journal) {
                          // Made as a root first, so it is created outside the dying object and
                          // only the move puts it there.
                          GameObject& late = dying.scene().CreateObject("late");
                          late.AddComponent<Recorder>(journal);
                          late.SetParent(&dying);
                      },
                      kCreatedThenDestroyed},
        DyingHookCase{"MoveChildOutFromDestroy",
                      true,
                      [](GameObject& dying, auto&) {
                          // The child has already written "child:disable" by now, which the test
                          // filters out, so only its destroy line carries the new name.
                          dying.child(0)->SetName("moved");
                          dying.child(0)->SetParent(nullptr);
                      },
                      {"moved:destroy"}},
        DyingHookCase{"KeepChildFromDestroy",
                      true,
                      [](GameObject& dying, auto&) {
                          dying.child(0)->SetName("kept");
                          // Another way of carrying the child out, by way of the persistent scene;
                          // it does not save the child either.
                          dying.engine().DontDestroyOnLoad(*dying.child(0));
                      },
                      {"kept:destroy"}}),
    testing_support::CaseName());

TEST_F(LifecycleTest, CarryingAnObjectOutOfItsDyingParentIsRefusedWithAnError) {
    GameObject& dying = Create("dying");
    Create("child", &dying);
    dying.AddComponent<Hook>().onDestroy = [](Hook& self) {
        // By the time of the destroy hook the child can no longer leave, unlike a move made before
        // the end of the frame.
        self.gameObject().child(0)->SetParent(nullptr);
    };
    engine.Step();
    engine.Destroy(dying);
    engine.Step();
    // The refusal is reported once and names the child that was to be moved, not its dying parent.
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_NE(errors[0].find("\"child\""), std::string::npos) << errors[0];
}

TEST(ComponentOwnershipDeathTest, AComponentMadeOutsideAddComponentStopsWithAClearError) {
    // The statement runs in a child process, so its death does not end the test run; the text is
    // matched against what that process writes to standard error.
    EXPECT_DEATH({ Hook hook; }, "components are made by GameObject::AddComponent");
}

}  // namespace
