#include "platform/core/Engine.h"

#include <algorithm>
#include <utility>

#include "platform/log/Assert.h"
#include "platform/log/Log.h"
#include "platform/store/KeyValueStore.h"

namespace engine {

Engine::Engine(EngineConfig config)
    : clock_(std::move(config.clock)),
      random_(config.randomSeed),
      store_(std::make_unique<KeyValueStore>(config.storePath)),
      headless_(config.headless),
      playerWatches_(config.playerWatches.value_or(!config.headless)) {
    activeScene_ = &CreateScene("Untitled");
    persistentScene_ = &CreateScene("DontDestroyOnLoad");
    live_.push_back(this);
}

Engine::~Engine() {
    DestroyEverything();
    store_->Commit();
    // Systems go after the scenes, so components could use them until their last hook.
    while (!systems_.empty())
        systems_.pop_back();
    while (!states_.empty())
        states_.pop_back();
    std::erase(live_, this);
}

void Engine::DestroyEverything() {
    for (const auto& scene : scenes_) {
        for (const auto& root : scene->roots_)
            Destroy(*root);
    }
    ProcessDestructions();
    scenes_.clear();
}

Scene& Engine::CreateScene(std::string name, int buildIndex) {
    scenes_.push_back(std::make_unique<Scene>(*this, std::move(name), buildIndex));
    return *scenes_.back();
}

Scene* Engine::FindScene(std::string_view name) const {
    for (const auto& scene : scenes_) {
        if (scene->loaded_ && scene->name() == name) return scene.get();
    }
    return nullptr;
}

void Engine::SetActiveScene(Scene& scene) {
    activeScene_ = &scene;
}

void Engine::UnloadScene(Scene& scene) {
    if (&scene == persistentScene_ || std::ranges::count(scenesToUnload_, &scene) > 0) return;
    scene.loaded_ = false;
    for (const auto& root : scene.roots_)
        Destroy(*root);
    scenesToUnload_.push_back(&scene);
}

void Engine::BeginUnload(Scene& scene) {
    if (!scene.loaded_ || &scene == persistentScene_) return;
    scene.loaded_ = false;
    for (const auto& root : scene.roots_)
        MarkDestroying(*root);
}

namespace {

std::size_t CountObjects(const GameObject& root) {
    std::size_t count = 1;
    for (const auto& child : root.children())
        count += CountObjects(*child);
    return count;
}

}  // namespace

bool Engine::UnloadSome(Scene& scene, std::size_t objects) {
    ENGINE_ASSERT(endingFrame_);
    // What the hooks make without naming a scene is made in this one, and dies with it unseen, as
    // the rest does.
    Scene* active = std::exchange(activeScene_, &scene);
    std::size_t share = 0;
    for (auto root = scene.roots_.begin(); root != scene.roots_.end() && share < objects; ++root) {
        share += CountObjects(**root);
        Destroy(**root);
    }
    ProcessDestructions();
    for (const auto& root : scene.roots_) {
        if (!root->destroying_) MarkDestroying(*root);
    }
    activeScene_ = active;
    if (!scene.roots_.empty()) return false;
    if (std::ranges::count(scenesToUnload_, &scene) == 0) scenesToUnload_.push_back(&scene);
    FinishUnloads();
    return true;
}

void Engine::DontDestroyOnLoad(GameObject& object) {
    GameObject* root = &object;
    while (root->parent())
        root = root->parent();
    root->MoveToScene(*persistentScene_);
}

void Engine::MarkDestroying(GameObject& object) {
    object.destroying_ = true;
    for (const auto& component : object.components_)
        component->destroying_ = true;
    for (const auto& child : object.children_)
        MarkDestroying(*child);
}

void Engine::Destroy(GameObject& object) {
    if (object.destroyRequested_) return;
    object.destroyRequested_ = true;
    MarkDestroying(object);
    destroyObjects_.emplace_back(&object);
}

void Engine::Destroy(GameObject& object, float delaySeconds) {
    timedDestroys_.push_back({&object, time_.time() + delaySeconds});
}

void Engine::RunTimedDestroys() {
    std::erase_if(timedDestroys_, [this](const TimedDestroy& request) {
        if (!request.object) return true;
        if (request.due > time_.time()) return false;
        Destroy(*request.object);
        return true;
    });
}

void Engine::Destroy(Component& component) {
    if (component.destroyRequested_) return;
    component.destroyRequested_ = component.destroying_ = true;
    destroyComponents_.emplace_back(&component);
}

void Engine::RefreshDestroying(GameObject& object) {
    const bool dying = object.destroyRequested_ || (object.parent_ && object.parent_->destroying_);
    if (dying == object.destroying_) return;
    if (dying) {
        MarkDestroying(object);
        return;
    }
    // Out from under a dying parent: whatever was not destroyed for itself lives on.
    object.destroying_ = false;
    for (const auto& component : object.components_) {
        component->destroying_ = component->destroyRequested_;
        if (!component->destroying_ && component->live_) OnComponentLive(*component);
    }
    for (const auto& child : object.children_)
        RefreshDestroying(*child);
}

void Engine::ForEachObject(bool includeInactive,
                           const std::function<bool(GameObject&)>& visit) const {
    std::vector<GameObject*> stack;
    for (const auto& scene : scenes_) {
        if (!scene->loaded_) continue;
        for (auto root = scene->roots_.rbegin(); root != scene->roots_.rend(); ++root) {
            stack.push_back(root->get());
        }
        while (!stack.empty()) {
            GameObject* object = stack.back();
            stack.pop_back();
            if (object->destroying_ || !Visible(*object) ||
                (!includeInactive && !object->activeInHierarchy_))
                continue;
            if (!visit(*object)) return;
            for (auto child = object->children_.rbegin(); child != object->children_.rend();
                 ++child) {
                stack.push_back(child->get());
            }
        }
    }
}

GameObject* Engine::Find(std::string_view name) const {
    GameObject* found = nullptr;
    if (name.find('/') != std::string_view::npos) {
        for (const auto& scene : scenes_) {
            GameObject* object = scene->loaded_ ? scene->Find(name) : nullptr;
            if (object && object->activeInHierarchy_ && !object->destroying_ && Visible(*object))
                return object;
        }
        return nullptr;
    }
    ForEachObject(false, [&](GameObject& object) {
        if (object.name() == name) found = &object;
        return found == nullptr;
    });
    return found;
}

GameObject* Engine::FindWithTag(std::string_view tag) const {
    GameObject* found = nullptr;
    ForEachObject(false, [&](GameObject& object) {
        if (object.CompareTag(tag)) found = &object;
        return found == nullptr;
    });
    return found;
}

std::vector<GameObject*> Engine::FindGameObjectsWithTag(std::string_view tag) const {
    std::vector<GameObject*> found;
    ForEachObject(false, [&](GameObject& object) {
        if (object.CompareTag(tag)) found.push_back(&object);
        return true;
    });
    return found;
}

Engine::CreationBatch::CreationBatch(Engine& engine) : engine_(engine) {
    ++engine_.openBatches_;
}

Engine::CreationBatch::~CreationBatch() {
    if (--engine_.openBatches_ > 0) return;
    ++engine_.creationPasses_;
    // Creation may build more objects (a component instantiating a template): take turns.
    while (!engine_.unborn_.empty()) {
        std::vector<Handle<GameObject>> unborn = std::move(engine_.unborn_);
        engine_.unborn_.clear();
        for (auto& object : unborn) {
            if (object) object->born_ = true;
        }
        for (auto& object : unborn) {
            if (object) engine_.BringToLife(*object);
        }
    }
    --engine_.creationPasses_;
}

Engine::HeldCreation::Building::Building(HeldCreation& creation)
    : creation_(creation), outer_(std::exchange(creation.engine_.building_, &creation)) {
    ++creation_.engine_.openBatches_;
}

Engine::HeldCreation::Building::~Building() {
    --creation_.engine_.openBatches_;
    creation_.engine_.building_ = outer_;
}

Engine::HeldCreation::~HeldCreation() {
    if (underWay_) --engine_.heldCreationsUnderWay_;
}

bool Engine::HeldCreation::CreateSome(std::size_t count) {
    if (!std::exchange(underWay_, true)) ++engine_.heldCreationsUnderWay_;
    const std::size_t end = std::min(waiting_.size(), created_ + count);
    HeldCreation* outer = std::exchange(engine_.creating_, this);
    ++engine_.creationPasses_;
    // Born together first, as a batch's objects are, so a hook that switches on another object
    // of the share creates it then.
    for (std::size_t i = created_; i < end; ++i) {
        if (waiting_[i]) waiting_[i]->born_ = true;
    }
    for (std::size_t i = created_; i < end; ++i) {
        if (waiting_[i]) engine_.BringToLife(*waiting_[i]);
    }
    --engine_.creationPasses_;
    engine_.creating_ = outer;
    created_ = end;
    if (created_ < waiting_.size()) return false;
    for (const Handle<Component>& component : starts_) {
        if (component) engine_.OnComponentLive(*component);
    }
    waiting_.clear();
    starts_.clear();
    created_ = 0;
    underWay_ = false;
    --engine_.heldCreationsUnderWay_;
    return true;
}

void Engine::OnObjectCreated(GameObject& object) {
    if (building_) {
        building_->waiting_.emplace_back(&object);
    } else if (creationDeferred()) {
        unborn_.emplace_back(&object);
    } else {
        object.born_ = true;
    }
}

void Engine::BringToLife(GameObject& object) {
    for (std::size_t i = 0; i < object.components_.size(); ++i) {
        object.components_[i]->RefreshLiveState();
    }
}

void Engine::OnComponentAttached(Component& component) {
    fixedSteppers_.push_back(&component);
    frameSteppers_.push_back(&component);
    afterFrameSteppers_.push_back(&component);
    component.RefreshLiveState();
}

void Engine::OnComponentLive(Component& component) {
    if (component.started_) return;
    if (creating_) {
        creating_->starts_.emplace_back(&component);
    } else {
        pendingStarts_.push_back(&component);
    }
}

void Engine::AtEndOfFrame(std::function<void()> action) {
    endOfFrameActions_.push_back(std::move(action));
}

void Engine::Step() {
    // The wait for the frame rate comes first, so the frame runs on input taken after it.
    time_.BeginFrame(clock_->NextFrame(time_.targetFrameRate()));
    utc_.Advance(time_.unscaledDeltaTime());
    for (const auto& system : systems_)
        system->BeginFrame();
    pointer_.Snapshot();
    RunFixedSteps();
    RunStarts();
    RunSteps(frameSteppers_, Component::kFrameStep, &Component::OnUpdate);
    // Calls and routines that come due while a tree is created over frames run once it is all
    // created: one set up by a creation hook must find the whole tree, as after a batch.
    if (heldCreationsUnderWay_ == 0) scheduler_.Run(time_);
    RunTimedDestroys();
    RunSteps(afterFrameSteppers_, Component::kAfterFrameStep, &Component::OnLateUpdate);
    EndFrame();
    if (!headless_) {
        for (const auto& system : systems_)
            system->Render();
    }
}

void Engine::Run(long frames) {
    for (long frame = 0; frame < frames && !quitRequested_; ++frame)
        Step();
}

void Engine::RunUntilQuit() {
    while (!quitRequested_)
        Step();
}

void Engine::RunFixedSteps() {
    while (time_.NextFixedStep()) {
        for (const auto& system : systems_)
            system->FixedStep(time_.fixedDeltaTime());
        RunSteps(fixedSteppers_, Component::kFixedStep, &Component::OnFixedUpdate);
    }
    time_.EndFixedSteps();
}

void Engine::RunStarts() {
    // Components that go live during this pass start next frame.
    std::vector<Component*> starting = std::move(pendingStarts_);
    pendingStarts_.clear();
    for (Component* component : starting) {
        if (component->destroying_ || component->started_ || !component->live_) continue;
        component->started_ = true;
        component->OnStart();
    }
}

void Engine::RunSteps(std::vector<Component*>& list, uint8_t bit, void (Component::*hook)()) {
    // Components added during the pass are stepped from the next frame on.
    const std::size_t count = list.size();
    bool dropped = false;
    for (std::size_t i = 0; i < count; ++i) {
        Component* component = list[i];
        // Entries leave only here (after the pass) and at destruction, never as null.
        ENGINE_ASSERT(component != nullptr);
        if (component->destroying_ || !component->live_ || !component->started_) continue;
        (component->*hook)();
        if (!(component->steps_ & bit)) {
            list[i] = nullptr;
            dropped = true;
        }
    }
    if (dropped) std::erase(list, nullptr);
}

void Engine::EndFrame() {
    ProcessDestructions();
    std::vector<std::function<void()>> actions = std::move(endOfFrameActions_);
    endOfFrameActions_.clear();
    endingFrame_ = true;
    for (auto& action : actions)
        action();
    endingFrame_ = false;
    ProcessDestructions();
    FinishUnloads();
    if (!activeScene_) {
        for (const auto& scene : scenes_) {
            if (scene.get() != persistentScene_) {
                activeScene_ = scene.get();
                break;
            }
        }
        if (!activeScene_) activeScene_ = &CreateScene("Untitled");
    }
    for (const auto& system : systems_)
        system->EndOfFrame();
    store_->Commit();
}

void Engine::CompleteUnloads() {
    ENGINE_ASSERT(endingFrame_);
    ProcessDestructions();
    FinishUnloads();
}

void Engine::FinishUnloads() {
    // Objects made in an unloading scene since its unload was asked for (by a hook of a dying
    // object, say) go with it. A scene still gaining objects after a few rounds waits for the
    // next frame rather than freeing live objects behind the engine's back.
    constexpr int kRounds = 8;
    for (int round = 0; round < kRounds; ++round) {
        bool leftovers = false;
        for (Scene* scene : scenesToUnload_) {
            for (const auto& root : scene->roots_) {
                leftovers = leftovers || !root->destroying_;
                Destroy(*root);
            }
        }
        if (!leftovers) break;
        ProcessDestructions();
    }
    std::erase_if(scenesToUnload_, [this](Scene* scene) {
        if (!scene->roots_.empty()) return false;
        if (activeScene_ == scene) activeScene_ = nullptr;
        std::erase_if(scenes_, [scene](const auto& owned) { return owned.get() == scene; });
        return true;
    });
}

void Engine::ProcessDestructions() {
    // Hooks ask for more destructions; those go round again, never into the pass under way.
    ENGINE_ASSERT(!destroyingNow_);
    destroyingNow_ = true;
    while (!destroyObjects_.empty() || !destroyComponents_.empty()) {
        scratch_.objects.clear();
        scratch_.components.clear();
        for (auto& handle : destroyObjects_) {
            if (handle) scratch_.objects.push_back(handle.Get());
        }
        for (auto& handle : destroyComponents_) {
            if (handle) scratch_.components.push_back(handle.Get());
        }
        destroyObjects_.clear();
        destroyComponents_.clear();
        DestroyNow();
    }
    destroyingNow_ = false;
}

void Engine::DestroyNow() {
    auto& [objects, components, roots, stack, loose, round, dying, lists] = scratch_;
    // A component or child whose object is dying too goes with that object.
    loose.clear();
    for (Component* component : components) {
        if (!component->owner_.destroying_) loose.push_back(component);
    }
    roots.clear();
    for (GameObject* object : objects) {
        if (!object->parent_ || !object->parent_->destroying_) roots.push_back(object);
    }
    // Whatever the hooks attach under a dying object (components, children, objects moved under
    // it) dies with it: each round tears down what the one before left, until nothing new came.
    dying.clear();
    round.assign(loose.begin(), loose.end());
    for (Component* component : loose)
        component->tornDown_ = true;
    while (true) {
        for (GameObject* root : roots) {
            stack.assign(1, root);
            while (!stack.empty()) {
                GameObject* object = stack.back();
                stack.pop_back();
                // Marked again: an object moved under a dying one since Destroy was not marked.
                object->destroying_ = object->tornDown_ = true;
                for (const auto& component : object->components_) {
                    if (component->tornDown_) continue;
                    component->destroying_ = component->tornDown_ = true;
                    round.push_back(component.get());
                }
                for (const auto& child : object->children_)
                    stack.push_back(child.get());
            }
        }
        if (round.empty()) break;
        // Every component of a round is disabled before any is told it is destroyed.
        for (Component* component : round) {
            if (component->live_) {
                component->live_ = false;
                component->OnDisable();
            }
        }
        for (Component* component : round) {
            if (component->created_) component->OnDestroy();
        }
        dying.insert(dying.end(), round.begin(), round.end());
        round.clear();
    }
    for (Component* component : dying)
        scheduler_.Forget(*component);
    auto isDying = [](const Component* component) { return component->destroying_; };
    std::erase_if(fixedSteppers_, isDying);
    std::erase_if(frameSteppers_, isDying);
    std::erase_if(afterFrameSteppers_, isDying);
    std::erase_if(pendingStarts_, isDying);

    for (Component* component : loose) {
        std::erase_if(component->owner_.components_,
                      [&](const auto& entry) { return entry.get() == component; });
    }
    // One pass over each sibling list, so unloading a crowded scene stays linear. What is torn
    // down in such a list is one of the roots: anything deeper hangs from a torn-down parent.
    lists.clear();
    for (GameObject* root : roots)
        lists.push_back(&root->siblings());
    std::ranges::sort(lists);
    lists.erase(std::unique(lists.begin(), lists.end()), lists.end());
    for (auto* list : lists)
        std::erase_if(*list, [](const auto& object) { return object->tornDown_; });
}

}  // namespace engine
