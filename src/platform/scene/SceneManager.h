#pragma once

#include <future>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include "platform/core/EngineSystem.h"
#include "platform/scene/ContentLibrary.h"
#include "platform/scene/SceneLoader.h"
#include "platform/scene/SceneOperation.h"

namespace engine {

class Engine;
class GameObject;
class Scene;
class TemplateRef;

enum class LoadSceneMode { Single, Additive };

// One scene of the build's scene list (the manifest scenes.json in the content folder).
struct BuildScene {
    int buildIndex;
    std::string name;
};

// Loads the build's scenes by build index or by name, alone or additively, at once or over
// frames (the file read and parsed on a worker thread, then the objects built and created a
// share per frame on this one), and unloads them; instantiates templates. Every load takes effect
// at the end of the frame it completes in (Engine::AtEndOfFrame), so what the frame did before
// (store writes included) is done when the new scene's objects are created. A single load unloads
// every other scene except the persistent one (Engine::DontDestroyOnLoad).
//
// Manifest: { "scenes": [ { "buildIndex": 0, "name": "Start" }, ... ] }; a scene's file is
// scenes/<name>.json in the content folder.
class SceneManager final : public EngineSystem {
  public:
    SceneManager(Engine& engine, std::string contentDirectory);
    ~SceneManager() override;

    const std::vector<BuildScene>& buildScenes() const { return buildScenes_; }
    int sceneCountInBuildSettings() const { return static_cast<int>(buildScenes_.size()); }
    const BuildScene* FindBuildScene(int buildIndex) const;
    const BuildScene* FindBuildScene(std::string_view name) const;

    // A scene that is not in the manifest is logged, and nothing is loaded (nullptr).
    std::shared_ptr<SceneOperation> LoadScene(int buildIndex,
                                              LoadSceneMode mode = LoadSceneMode::Single);
    std::shared_ptr<SceneOperation> LoadScene(std::string_view name,
                                              LoadSceneMode mode = LoadSceneMode::Single);
    std::shared_ptr<SceneOperation> LoadSceneAsync(int buildIndex,
                                                   LoadSceneMode mode = LoadSceneMode::Single);
    std::shared_ptr<SceneOperation> LoadSceneAsync(std::string_view name,
                                                   LoadSceneMode mode = LoadSceneMode::Single);
    // Unloads at the end of the frame; the loaded scene with that build index or name.
    std::shared_ptr<SceneOperation> UnloadSceneAsync(Scene& scene);
    std::shared_ptr<SceneOperation> UnloadSceneAsync(int buildIndex);
    std::shared_ptr<SceneOperation> UnloadSceneAsync(std::string_view name);

    // Builds a template's tree now, under `parent` (in its scene) or as a root of the active
    // scene, placed at a world position and rotation when given; creation runs for the whole
    // tree before this returns. nullptr for an empty reference.
    GameObject* Instantiate(const TemplateRef& source, GameObject* parent = nullptr);
    GameObject* Instantiate(const TemplateRef& source, const glm::vec3& position,
                            const glm::quat& rotation, GameObject* parent = nullptr);
    // Copies a live object and its subtree as it is now (see ObjectCopier), placed at a world
    // position and rotation, under `parent` or as a root of the original's scene.
    GameObject* Instantiate(const GameObject& original, const glm::vec3& position,
                            const glm::quat& rotation, GameObject* parent = nullptr);

    ContentLibrary& content() { return content_; }
    // Loads whose scene file could not be read (missing, malformed), each logged as it failed.
    int failedLoads() const { return failedLoads_; }

    // A frame's share of an asynchronous activation: the objects built, or whose fields are read,
    // or created. On the wall clock, the time it may take (whole roots are built, so a large one
    // may run over); on a repeatable clock, so a run repeats exactly, a number of objects.
    float activationMillisecondsPerFrame = 2.0f;
    std::size_t objectsPerActivationFrame = 500;

    // Advances asynchronous loads: starts their reading, takes what has been read, activates
    // those that are ready and allowed.
    void BeginFrame() override;
    // Blocks until the files being read for loads over frames are read, so that the next frame
    // takes them (a caller with nothing else to do than wait, such as a test, need not spin).
    void WaitForReads() const;

  private:
    std::shared_ptr<SceneOperation> Request(const BuildScene* scene, std::string_view asked,
                                            LoadSceneMode mode);
    std::shared_ptr<SceneOperation> LoadNow(std::shared_ptr<SceneOperation> operation);
    std::shared_ptr<SceneOperation> LoadOverFrames(std::shared_ptr<SceneOperation> operation);
    bool ReadFinished(SceneOperation& operation) const;
    void Advance(SceneOperation& operation);
    void Activate(SceneOperation& operation);
    void ActivateShare(SceneOperation& operation);
    // For a single load at once: unloads every scene but the persistent one, now.
    void UnloadOthers();
    // For a single load over frames: unloads the scenes it replaces, to be destroyed a share at a
    // time; then destroys a share of `objects` objects of them. True once they are all gone.
    void BeginReplacing(SceneOperation& operation, const Scene& incoming);
    bool ReplaceShare(SceneOperation& operation, std::size_t objects);
    void ReleaseDocument(SceneOperation& operation);
    void ReadManifest();
    Scene* FindLoaded(int buildIndex) const;
    GameObject* Build(const TemplateRef& source, GameObject* parent,
                      const std::optional<glm::vec3>& position,
                      const std::optional<glm::quat>& rotation);

    Engine& engine_;
    ContentLibrary content_;
    SceneLoader loader_{content_};
    std::vector<BuildScene> buildScenes_;
    std::vector<std::shared_ptr<SceneOperation>> loads_;
    // Parsed files being freed on worker threads; waited for on destruction.
    std::vector<std::future<void>> releases_;
    int failedLoads_ = 0;
};

}  // namespace engine
