#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <typeindex>
#include <utility>
#include <vector>

#include "platform/core/Clock.h"
#include "platform/core/Component.h"
#include "platform/core/EngineSystem.h"
#include "platform/core/GameObject.h"
#include "platform/core/Random.h"
#include "platform/core/Scene.h"
#include "platform/core/Scheduler.h"
#include "platform/core/Time.h"
#include "platform/core/UtcClock.h"
#include "platform/input/Keyboard.h"
#include "platform/input/Pointer.h"
#include "platform/input/Screen.h"

namespace engine {

class KeyValueStore;

struct EngineConfig {
    // Headless runs keep the default fixed frame time; a window passes a RealClock.
    std::unique_ptr<Clock> clock = std::make_unique<FixedClock>();
    // File of the persistent store; empty keeps the store in memory (tests).
    std::string storePath;
    uint32_t randomSeed = 1;
    bool headless = true;
    // A person watches the frames (a window, or the replay of a window's run): the effects for
    // the eye that change timing (hit stops, slow motion) play. Unset: whenever not headless.
    std::optional<bool> playerWatches;
};

// The engine instance: scenes and their objects, the frame loop, time, input, the random source,
// the persistent store and the scheduler. Single-threaded: everything runs on the caller's thread.
//
// One frame (Step), in this order:
//   1. the clock (waiting for the target frame rate), systems' frame start (window events),
//      then the pointer snapshot;
//   2. zero or more fixed steps: systems (physics and its callbacks), then OnFixedUpdate;
//   3. OnStart of components that have not had it, then OnUpdate;
//   4. due delayed calls and step routines (held while a creation over frames is under way),
//      and timed destructions;
//   5. OnLateUpdate;
//   6. end of frame: destructions, then requested end-of-frame actions (scene loads and
//      unloads), then the store commits this frame's writes;
//   7. render (not headless).
class Engine {
  public:
    explicit Engine(EngineConfig config = {});
    ~Engine();
    Engine(const Engine&) = delete;
    Engine& operator=(const Engine&) = delete;

    Time& time() { return time_; }
    Random& random() { return random_; }
    Pointer& pointer() { return pointer_; }
    Keyboard& keyboard() { return keyboard_; }
    Screen& screen() { return screen_; }
    KeyValueStore& store() { return *store_; }
    Scheduler& scheduler() { return scheduler_; }
    Clock& clock() { return *clock_; }
    // "Now" in UTC for the daily features; set it to fix the date (tests, `--utc`).
    UtcClock& utc() { return utc_; }
    bool headless() const { return headless_; }
    bool playerWatches() const { return playerWatches_; }
    // Frames on a fixed clock (headless runs, screenshots): everything must repeat exactly.
    bool repeatable() const { return clock_->repeatable(); }

    // Scenes. The active scene receives objects created without a scene.
    Scene& CreateScene(std::string name, int buildIndex = -1);
    const std::vector<std::unique_ptr<Scene>>& scenes() const { return scenes_; }
    Scene* FindScene(std::string_view name) const;
    Scene& activeScene() const { return *activeScene_; }
    void SetActiveScene(Scene& scene);
    // Destroys every object of the scene at the end of the frame, then the scene itself (also
    // what is left of one being unloaded over frames).
    void UnloadScene(Scene& scene);
    // Unloads the scene over frames, for one too large to destroy in a frame: at once it is
    // unloaded and its objects dying (lookups pass them by, they step no more, no delayed call,
    // routine or contact reaches them), then each UnloadSome destroys a share of it.
    void BeginUnload(Scene& scene);
    // Destroys whole roots of a scene BeginUnload began on, now, until `objects` objects are gone
    // (a large root may run over); what the hooks make in it meanwhile, or without naming a
    // scene, goes with it. True once the scene is freed (and, if it was the active one, none is
    // until another is set or the frame ends). Only from an end-of-frame action, as
    // CompleteUnloads.
    bool UnloadSome(Scene& scene, std::size_t objects);
    // Moves a root object into the scene that survives scene unloads.
    void DontDestroyOnLoad(GameObject& object);
    Scene& persistentScene() { return *persistentScene_; }

    // Destruction is requested now and carried out at the end of the frame.
    void Destroy(GameObject& object);
    void Destroy(Component& component);
    // Destruction after `delaySeconds` of game time. The engine keeps the request, so it happens
    // even when whoever asked is gone by then (debris outliving the object that broke).
    void Destroy(GameObject& object, float delaySeconds);

    // Lookups over every loaded scene, active objects only unless told otherwise.
    GameObject* Find(std::string_view name) const;
    GameObject* FindWithTag(std::string_view tag) const;
    std::vector<GameObject*> FindGameObjectsWithTag(std::string_view tag) const;
    template <class T>
    T* FindObjectOfType(bool includeInactive = false) const;
    template <class T>
    std::vector<T*> FindObjectsOfType(bool includeInactive = false) const;

    // Objects created while a batch is open are created together when the outermost batch
    // closes: every component's OnCreate runs before any of them is started, and fields can be
    // set between AddComponent and creation (scene loading and template instantiation do this).
    class CreationBatch {
      public:
        explicit CreationBatch(Engine& engine);
        ~CreationBatch();
        CreationBatch(const CreationBatch&) = delete;
        CreationBatch& operator=(const CreationBatch&) = delete;

      private:
        Engine& engine_;
    };

    // A creation spread over frames, for a tree too large to create in one (a scene loaded over
    // frames). Objects made while one of its Building scopes lives wait, unborn: lookups pass
    // them by and none of their hooks runs. CreateSome then creates a share of them at a time,
    // in the order they were made, as a batch would; their components (and whatever their
    // creation goes on to make) start only once all of them are created, and delayed calls and
    // step routines wait from the first share to the last, so no hook, call or routine meets an
    // object of the tree that has not been created.
    class HeldCreation {
      public:
        explicit HeldCreation(Engine& engine) : engine_(engine) {}
        ~HeldCreation();
        HeldCreation(const HeldCreation&) = delete;
        HeldCreation& operator=(const HeldCreation&) = delete;

        class Building {
          public:
            explicit Building(HeldCreation& creation);
            ~Building();
            Building(const Building&) = delete;
            Building& operator=(const Building&) = delete;

          private:
            HeldCreation& creation_;
            HeldCreation* outer_;
        };

        // Creates up to `count` more of the waiting objects. True once every one is created and
        // their starts are released.
        bool CreateSome(std::size_t count);

      private:
        friend class Engine;
        Engine& engine_;
        std::vector<Handle<GameObject>> waiting_;
        std::size_t created_ = 0;
        bool underWay_ = false;
        std::vector<Handle<Component>> starts_;
    };

    // Runs at the end of this frame, after destructions (scene loads use this).
    void AtEndOfFrame(std::function<void()> action);
    // Carries out the destructions and scene unloads asked for so far, now. Only from an
    // end-of-frame action: a single scene load frees the scenes it replaces before it builds.
    void CompleteUnloads();

    // Platform services the frame drives (physics, rendering, audio). The engine owns them and
    // destroys them after its scenes, so components may use them until their last hook.
    template <class T, class... Args>
    T& AddSystem(Args&&... args);
    template <class T>
    T* GetSystem() const;

    // What a subsystem keeps for as long as this engine runs (the settings read at start, the
    // remote values fetched, what the session counted): one T per engine, value-initialised on
    // first use and destroyed with the engine, after its systems. So a second engine in the same
    // process starts clean, and nothing of one run is left in a static for the next.
    template <class T>
    T& State();
    // The newest engine alive, or none: where the game's services, whose operations take no
    // engine, keep their state (CurrentEngineState). The game runs one engine at a time.
    static Engine* Current() { return live_.empty() ? nullptr : live_.back(); }

    void Step();
    // Steps `frames` frames, or stops early when Quit is called.
    void Run(long frames);
    // Steps until Quit is called.
    void RunUntilQuit();
    void Quit() { quitRequested_ = true; }
    bool quitRequested() const { return quitRequested_; }

  private:
    friend class Component;
    friend class GameObject;
    friend class Scene;

    // Called by objects and components as they come into being.
    void OnObjectCreated(GameObject& object);
    void OnComponentAttached(Component& component);
    void OnComponentLive(Component& component);
    bool creationDeferred() const { return openBatches_ > 0; }
    void BringToLife(GameObject& object);
    // Lookups pass over objects waiting for a held creation, except from the creation hooks of
    // a pass under way: those see their whole tree, as in a batch.
    bool Visible(const GameObject& object) const { return object.born_ || creationPasses_ > 0; }

    void RunFixedSteps();
    void RunStarts();
    void RunSteps(std::vector<Component*>& list, uint8_t bit, void (Component::*hook)());
    void RunTimedDestroys();
    void EndFrame();
    void ProcessDestructions();
    void FinishUnloads();
    // Destroys scratch_.objects and scratch_.components, with what hangs from them.
    void DestroyNow();
    void MarkDestroying(GameObject& object);
    // After a move: an object dies with a dying parent, and lives again once out from under it.
    void RefreshDestroying(GameObject& object);
    void DestroyEverything();
    void ForEachObject(bool includeInactive, const std::function<bool(GameObject&)>& visit) const;

    std::unique_ptr<Clock> clock_;
    Time time_;
    UtcClock utc_;
    Random random_;
    Pointer pointer_;
    Keyboard keyboard_;
    Screen screen_;
    std::unique_ptr<KeyValueStore> store_;
    Scheduler scheduler_;
    bool headless_;
    bool playerWatches_;
    bool quitRequested_ = false;
    bool endingFrame_ = false;

    std::vector<std::unique_ptr<Scene>> scenes_;
    Scene* activeScene_ = nullptr;
    Scene* persistentScene_ = nullptr;
    std::vector<Scene*> scenesToUnload_;

    std::vector<Component*> fixedSteppers_, frameSteppers_, afterFrameSteppers_;
    std::vector<Component*> pendingStarts_;
    std::vector<Handle<GameObject>> destroyObjects_;
    struct TimedDestroy {
        Handle<GameObject> object;
        double due;
    };
    std::vector<TimedDestroy> timedDestroys_;
    std::vector<Handle<Component>> destroyComponents_;
    std::vector<Handle<GameObject>> unborn_;
    // Working lists of the end-of-frame destruction, kept between frames so that a frame that
    // destroys allocates nothing once they have grown.
    struct DestructionScratch {
        std::vector<GameObject*> objects;
        std::vector<Component*> components;
        std::vector<GameObject*> roots, stack;
        std::vector<Component*> loose, round, dying;
        std::vector<std::vector<std::unique_ptr<GameObject>>*> lists;
    } scratch_;
    bool destroyingNow_ = false;
    int openBatches_ = 0;
    // The held creation collecting the objects made now, the one creating a share now, and how
    // many creation passes (batches closing, shares) are under way.
    HeldCreation* building_ = nullptr;
    HeldCreation* creating_ = nullptr;
    int creationPasses_ = 0;
    // Held creations between their first share and their last: the scheduler waits for them.
    int heldCreationsUnderWay_ = 0;
    std::vector<std::function<void()>> endOfFrameActions_;
    std::vector<std::unique_ptr<EngineSystem>> systems_;
    std::vector<std::pair<std::type_index, std::shared_ptr<void>>> states_;
    static inline std::vector<Engine*> live_;
};

template <class T, class... Args>
T& Engine::AddSystem(Args&&... args) {
    auto system = std::make_unique<T>(std::forward<Args>(args)...);
    T& added = *system;
    systems_.push_back(std::move(system));
    return added;
}

template <class T>
T& Engine::State() {
    for (const auto& [type, state] : states_) {
        if (type == typeid(T)) return *static_cast<T*>(state.get());
    }
    auto state = std::make_shared<T>();
    T& made = *state;
    states_.emplace_back(typeid(T), std::move(state));
    return made;
}

// The state of type T of the newest engine alive. Outside any engine (a fuzz target) there is
// one process-wide T.
template <class T>
T& CurrentEngineState() {
    if (Engine* engine = Engine::Current()) return engine->State<T>();
    static T outsideAnyEngine;
    return outsideAnyEngine;
}

template <class T>
T* Engine::GetSystem() const {
    for (const auto& system : systems_) {
        if (auto* typed = dynamic_cast<T*>(system.get())) return typed;
    }
    return nullptr;
}

template <class T>
T* Engine::FindObjectOfType(bool includeInactive) const {
    T* found = nullptr;
    ForEachObject(includeInactive, [&](GameObject& object) {
        found = object.GetComponent<T>();
        return found == nullptr;
    });
    return found;
}

template <class T>
std::vector<T*> Engine::FindObjectsOfType(bool includeInactive) const {
    std::vector<T*> found;
    ForEachObject(includeInactive, [&](GameObject& object) {
        for (T* component : object.GetComponents<T>())
            found.push_back(component);
        return true;
    });
    return found;
}

}  // namespace engine
