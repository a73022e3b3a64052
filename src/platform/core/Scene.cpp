/*
 * Creates a scene's objects and finds them by path; a new object is linked into its tree first and
 * announced to the engine last.
 */
#include "platform/core/Scene.h"

#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"

namespace engine {

Scene::Scene(Engine& engine, std::string name, int buildIndex)
    : engine_(engine), name_(std::move(name)), buildIndex_(buildIndex) {}

Scene::~Scene() = default;

GameObject& Scene::CreateObject(std::string name, GameObject* parent) {
    auto object = std::make_unique<GameObject>(*this, std::move(name));
    GameObject& created = *object;
    if (parent) {
        // A child lives in its parent's scene.
        object->scene_ = parent->scene_;
        parent->Adopt(std::move(object), parent->childCount());
    } else {
        roots_.push_back(std::move(object));
    }
    // The object's own flag starts true, so its parent's state alone decides.
    created.activeInHierarchy_ = !parent || parent->activeInHierarchy();
    // Made under a dying parent, it dies with it.
    if (parent) engine_.RefreshDestroying(created);
    engine_.OnObjectCreated(created);
    return created;
}

GameObject* Scene::Find(std::string_view path) const {
    const auto slash = path.find('/');
    // "Level 1/Enemies" gives the root name "Level 1"; without a slash, npos takes the whole path.
    const std::string_view rootName = path.substr(0, slash);
    for (const auto& root : roots_) {
        if (root->name() != rootName) continue;
        if (slash == std::string_view::npos) return root.get();
        // Roots may share a name, so a miss moves on to the next one.
        if (GameObject* found = root->Find(path.substr(slash + 1))) return found;
    }
    return nullptr;
}

}  // namespace engine
