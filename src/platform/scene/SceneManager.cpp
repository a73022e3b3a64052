#include "platform/scene/SceneManager.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <chrono>
#include <climits>
#include <future>

#include "platform/core/Engine.h"
#include "platform/file/FileReading.h"
#include "platform/log/Log.h"
#include "platform/scene/AssetPreload.h"
#include "platform/scene/ObjectCopier.h"
#include "platform/scene/SceneDocument.h"
#include "platform/scene/TemplateRef.h"

namespace engine {

SceneManager::SceneManager(Engine& engine, std::string contentDirectory)
    : engine_(engine), content_(std::move(contentDirectory)) {
    ReadManifest();
}

SceneManager::~SceneManager() {
    // The files being read reach this manager's content library.
    WaitForReads();
}

namespace {

// Work for a worker thread, whose result the caller waits for through the future. The web build
// runs on the page's one thread: there the work is done at once.
template <typename Work>
auto OffTheFrame(Work work) {
#ifdef __EMSCRIPTEN__
    std::packaged_task<decltype(work())()> task(std::move(work));
    auto result = task.get_future();
    task();
    return result;
#else
    return std::async(std::launch::async, std::move(work));
#endif
}

void ReportUnknownKeys(const std::string& path, const std::string& entry, const Json& object,
                       std::initializer_list<std::string_view> known) {
    for (const auto& [key, value] : object.items()) {
        if (std::ranges::find(known, key) != known.end()) continue;
        if (entry.empty()) {
            Log::Error("{}: unknown key \"{}\" is ignored", path, key);
        } else {
            Log::Error("{}: scene entry {}: unknown key \"{}\" is ignored", path, entry, key);
        }
    }
}

}  // namespace

void SceneManager::ReadManifest() {
    const std::string path = content_.directory() + "/scenes.json";
    std::string error;
    // A short list, read into Json values as the other small files are.
    const std::optional<Json> manifest = ReadJsonFile<Json>(path, error);
    if (!manifest) {
        Log::Error("{}: {}", path, error);
        return;
    }
    const Json& json = *manifest;
    auto scenes = json.is_object() ? json.find("scenes") : json.end();
    if (scenes == json.end() || !scenes->is_array()) {
        Log::Error("{}: expected {{ \"scenes\": [ ... ] }}", path);
        return;
    }
    ReportUnknownKeys(path, "", json, {"scenes"});
    for (const Json& entry : *scenes) {
        auto index = entry.is_object() ? entry.find("buildIndex") : entry.end();
        auto name = entry.is_object() ? entry.find("name") : entry.end();
        const bool wellFormed = index != entry.end() && index->is_number_integer() &&
                                index->get<int64_t>() >= 0 && index->get<int64_t>() <= INT_MAX &&
                                name != entry.end() && name->is_string() &&
                                !name->get<std::string>().empty() &&
                                name->get<std::string>().find_first_of("/\\") == std::string::npos;
        if (!wellFormed) {
            Log::Error("{}: scene entry {} needs a buildIndex from 0 and a plain name", path,
                       entry.dump());
            continue;
        }
        ReportUnknownKeys(path, entry.dump(), entry, {"buildIndex", "name"});
        if (FindBuildScene(index->get<int>()) || FindBuildScene(name->get<std::string>())) {
            Log::Error("{}: scene entry {} repeats a build index or name", path, entry.dump());
            continue;
        }
        buildScenes_.push_back({index->get<int>(), name->get<std::string>()});
    }
    std::ranges::sort(buildScenes_, {}, &BuildScene::buildIndex);
}

const BuildScene* SceneManager::FindBuildScene(int buildIndex) const {
    auto found = std::ranges::find(buildScenes_, buildIndex, &BuildScene::buildIndex);
    return found == buildScenes_.end() ? nullptr : &*found;
}

const BuildScene* SceneManager::FindBuildScene(std::string_view name) const {
    auto found = std::ranges::find(buildScenes_, name, &BuildScene::name);
    return found == buildScenes_.end() ? nullptr : &*found;
}

std::shared_ptr<SceneOperation> SceneManager::Request(const BuildScene* scene,
                                                      std::string_view asked, LoadSceneMode mode) {
    if (!scene) {
        Log::Error("Scene {} is not in the build's scene list", asked);
        return nullptr;
    }
    auto operation = std::make_shared<SceneOperation>();
    operation->buildIndex_ = scene->buildIndex;
    operation->name_ = scene->name;
    operation->additive_ = mode == LoadSceneMode::Additive;
    return operation;
}

std::shared_ptr<SceneOperation> SceneManager::LoadScene(int buildIndex, LoadSceneMode mode) {
    return LoadNow(Request(FindBuildScene(buildIndex), std::to_string(buildIndex), mode));
}

std::shared_ptr<SceneOperation> SceneManager::LoadScene(std::string_view name, LoadSceneMode mode) {
    return LoadNow(Request(FindBuildScene(name), name, mode));
}

std::shared_ptr<SceneOperation> SceneManager::LoadSceneAsync(int buildIndex, LoadSceneMode mode) {
    return LoadOverFrames(Request(FindBuildScene(buildIndex), std::to_string(buildIndex), mode));
}

std::shared_ptr<SceneOperation> SceneManager::LoadSceneAsync(std::string_view name,
                                                             LoadSceneMode mode) {
    return LoadOverFrames(Request(FindBuildScene(name), name, mode));
}

std::shared_ptr<SceneOperation> SceneManager::LoadNow(std::shared_ptr<SceneOperation> operation) {
    if (!operation) return nullptr;
    operation->stage_ = SceneOperation::Stage::Activating;
    engine_.AtEndOfFrame([this, operation] {
        std::string error;
        operation->document_ = ContentLibrary::Read(content_.ScenePath(operation->name_), error);
        if (!operation->document_) {
            Log::Error("{}", error);
            ++failedLoads_;
        }
        Activate(*operation);
    });
    return operation;
}

std::shared_ptr<SceneOperation> SceneManager::LoadOverFrames(
    std::shared_ptr<SceneOperation> operation) {
    if (operation) loads_.push_back(operation);
    return operation;
}

void SceneManager::BeginFrame() {
    using Stage = SceneOperation::Stage;
    std::erase_if(releases_, [](const std::future<void>& release) {
        return release.wait_for(std::chrono::seconds(0)) == std::future_status::ready;
    });
    std::erase_if(loads_, [](const auto& operation) { return operation->stage_ == Stage::Done; });
    // Loads activate one after the other, in the order they were asked for; later ones may get
    // ready meanwhile.
    bool earlierWaiting = false;
    for (const auto& operation : loads_) {
        const Stage stage = operation->stage_;
        if (stage == Stage::Read || stage == Stage::Reading) {
            Advance(*operation);
        } else if (stage != Stage::Ready || (!earlierWaiting && operation->allowSceneActivation)) {
            engine_.AtEndOfFrame([this, operation] { ActivateShare(*operation); });
        }
        earlierWaiting = true;
    }
}

bool SceneManager::ReadFinished(SceneOperation& operation) const {
    // Runs on a fixed clock repeat exactly: the frame after a read started waits for it, instead
    // of finding it done or not by the wall clock.
    if (engine_.repeatable()) operation.reading_.wait();
    return operation.reading_.wait_for(std::chrono::seconds(0)) == std::future_status::ready;
}

void SceneManager::WaitForReads() const {
    for (const auto& operation : loads_) {
        if (operation->stage_ == SceneOperation::Stage::Reading) operation->reading_.wait();
    }
}

void SceneManager::Advance(SceneOperation& operation) {
    using Stage = SceneOperation::Stage;
    if (operation.stage_ == Stage::Read) {
        // The worker also loads ahead what the file names, so that no frame of the build waits
        // for a template's parse or an asset's making.
        operation.reading_ = OffTheFrame([this, path = content_.ScenePath(operation.name_)] {
            SceneOperation::ReadResult result;
            result.document = ContentLibrary::Read(path, result.error);
            if (result.document) PreloadAssets(*result.document, content_);
            return result;
        });
        operation.stage_ = Stage::Reading;
        operation.progress_ = 0.1f;
    } else if (operation.stage_ == Stage::Reading && ReadFinished(operation)) {
        SceneOperation::ReadResult result = operation.reading_.get();
        if (!result.document) {
            Log::Error("{}", result.error);
            ++failedLoads_;
        }
        operation.document_ = std::move(result.document);
        operation.stage_ = Stage::Ready;
        operation.progress_ = 0.9f;
    }
}

// The outgoing scenes go before the new one is created, so its creation hooks find none of their
// objects (the singletons of the scene before, say).
void SceneManager::UnloadOthers() {
    for (const auto& scene : engine_.scenes())
        engine_.UnloadScene(*scene);
    engine_.CompleteUnloads();
}

void SceneManager::BeginReplacing(SceneOperation& operation, const Scene& incoming) {
    for (const auto& scene : engine_.scenes()) {
        if (scene->isLoaded() && scene.get() != &engine_.persistentScene() &&
            scene.get() != &incoming) {
            engine_.BeginUnload(*scene);
            operation.outgoing_.emplace_back(scene.get());
        }
    }
}

bool SceneManager::ReplaceShare(SceneOperation& operation, std::size_t objects) {
    std::vector<Handle<Scene>>& outgoing = operation.outgoing_;
    // Freed meanwhile (by a load at once): nothing is left of those.
    std::erase(outgoing, nullptr);
    if (!outgoing.empty() && engine_.UnloadSome(*outgoing.back(), objects)) outgoing.pop_back();
    return outgoing.empty();
}

void SceneManager::ReleaseDocument(SceneOperation& operation) {
    // Freeing a large parsed file takes as long as building from it: a worker does it.
    releases_.push_back(
        OffTheFrame([document = std::move(operation.document_)]() mutable { document.reset(); }));
}

// A scene whose file is missing or malformed is still created, empty, so the game goes on with
// the scene set it asked for.
void SceneManager::Activate(SceneOperation& operation) {
    if (!operation.additive_) UnloadOthers();
    Scene& scene = engine_.CreateScene(operation.name_, operation.buildIndex_);
    if (!operation.additive_ || operation.becomesActive) engine_.SetActiveScene(scene);
    if (operation.document_) loader_.LoadScene(*operation.document_, scene);
    ReleaseDocument(operation);
    operation.Finish(&scene);
}

// A share of an activation over frames. The objects are built first, waiting unborn where no
// lookup finds them while the scenes before still run; then the outgoing scenes are unloaded
// (lookups pass them by and they run no more, though they are shown until they go) and destroyed
// in turn, and the new objects are created in turn. Their components start, and the operation is
// done, once every one of them is created.
void SceneManager::ActivateShare(SceneOperation& operation) {
    using Stage = SceneOperation::Stage;
    if (operation.stage_ == Stage::Ready) {
        Scene& scene = engine_.CreateScene(operation.name_, operation.buildIndex_);
        operation.activating_ = &scene;
        operation.creation_ = std::make_unique<Engine::HeldCreation>(engine_);
        if (operation.document_) {
            operation.build_ =
                loader_.BuildOverFrames(operation.document_, scene, *operation.creation_);
        }
        operation.stage_ = Stage::Building;
    }
    const auto began = std::chrono::steady_clock::now();
    // On a repeatable clock a share is a number of objects, so that a run repeats exactly; else
    // it is the time a frame can spare, taken a few objects at a time.
    auto shareDone = [&](auto&& step) {
        if (engine_.repeatable()) return step(std::max<std::size_t>(objectsPerActivationFrame, 1));
        constexpr std::size_t kObjectsPerStep = 20;
        const std::chrono::duration<float, std::milli> budget(activationMillisecondsPerFrame);
        do {
            if (step(kObjectsPerStep)) return true;
        } while (std::chrono::steady_clock::now() - began < budget);
        return false;
    };
    Scene* scene = operation.activating_.Get();
    if (operation.stage_ == Stage::Building) {
        // Unloaded meanwhile (by a load at once): nothing is left to build.
        if (scene && operation.build_ &&
            !shareDone([&](std::size_t objects) { return operation.build_->Continue(objects); }))
            return;
        operation.build_.reset();
        ReleaseDocument(operation);
        if (scene && !operation.additive_) BeginReplacing(operation, *scene);
        operation.stage_ = Stage::Replacing;
        return;
    }
    if (operation.stage_ == Stage::Replacing) {
        if (!shareDone([&](std::size_t objects) { return ReplaceShare(operation, objects); }))
            return;
        if (scene && (!operation.additive_ || operation.becomesActive))
            engine_.SetActiveScene(*scene);
        operation.stage_ = Stage::Creating;
    }
    if (!shareDone([&](std::size_t objects) { return operation.creation_->CreateSome(objects); }))
        return;
    operation.creation_.reset();
    operation.Finish(scene);
}

Scene* SceneManager::FindLoaded(int buildIndex) const {
    for (const auto& scene : engine_.scenes()) {
        if (scene->isLoaded() && scene->buildIndex() == buildIndex) return scene.get();
    }
    return nullptr;
}

std::shared_ptr<SceneOperation> SceneManager::UnloadSceneAsync(Scene& scene) {
    auto operation = std::make_shared<SceneOperation>();
    operation->name_ = scene.name();
    operation->buildIndex_ = scene.buildIndex();
    operation->stage_ = SceneOperation::Stage::Activating;
    engine_.AtEndOfFrame([this, operation, target = Handle<Scene>(&scene)] {
        if (target) engine_.UnloadScene(*target);
        operation->Finish(nullptr);
    });
    return operation;
}

std::shared_ptr<SceneOperation> SceneManager::UnloadSceneAsync(int buildIndex) {
    if (Scene* scene = FindLoaded(buildIndex)) return UnloadSceneAsync(*scene);
    Log::Error("No loaded scene has build index {}", buildIndex);
    return nullptr;
}

std::shared_ptr<SceneOperation> SceneManager::UnloadSceneAsync(std::string_view name) {
    if (Scene* scene = engine_.FindScene(name)) return UnloadSceneAsync(*scene);
    Log::Error("No loaded scene is named {}", name);
    return nullptr;
}

GameObject* SceneManager::Instantiate(const TemplateRef& source, GameObject* parent) {
    return Build(source, parent, std::nullopt, std::nullopt);
}

GameObject* SceneManager::Instantiate(const TemplateRef& source, const glm::vec3& position,
                                      const glm::quat& rotation, GameObject* parent) {
    return Build(source, parent, position, rotation);
}

GameObject* SceneManager::Instantiate(const GameObject& original, const glm::vec3& position,
                                      const glm::quat& rotation, GameObject* parent) {
    return ObjectCopier::Copy(content_, original, position, rotation, parent);
}

GameObject* SceneManager::Build(const TemplateRef& source, GameObject* parent,
                                const std::optional<glm::vec3>& position,
                                const std::optional<glm::quat>& rotation) {
    if (!source) {
        Log::Error("Instantiate: the template reference \"{}\" is empty", source.name());
        return nullptr;
    }
    // One batch around building and placing, so OnCreate already sees the placement.
    Engine::CreationBatch batch(engine_);
    Scene& scene = parent ? parent->scene() : engine_.activeScene();
    GameObject* root = loader_.LoadTemplate(*source.document(), scene, parent);
    if (root && position) root->transform().SetPosition(*position);
    if (root && rotation) root->transform().SetRotation(*rotation);
    return root;
}

}  // namespace engine
