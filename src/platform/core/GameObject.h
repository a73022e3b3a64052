#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Object.h"
#include "platform/core/Transform.h"

namespace engine {

class Engine;
class Scene;

// A node of a scene: name, tag, layer, active flag, transform, components and children. It owns
// its components and children; its scene (or its parent) owns it.
class GameObject final : public Object {
  public:
    // Scenes create objects (Scene::CreateObject); this constructor is theirs.
    GameObject(Scene& scene, std::string name);
    ~GameObject() override;

    const std::string& name() const { return name_; }
    void SetName(std::string name) { name_ = std::move(name); }
    const std::string& tag() const { return tag_; }
    void SetTag(std::string tag) { tag_ = std::move(tag); }
    bool CompareTag(std::string_view tag) const { return tag_ == tag; }
    int layer() const { return layer_; }
    void SetLayer(int layer) { layer_ = layer & 31; }

    bool activeSelf() const { return activeSelf_; }
    bool activeInHierarchy() const { return activeInHierarchy_; }
    void SetActive(bool active);

    Transform& transform() { return transform_; }
    const Transform& transform() const { return transform_; }
    Scene& scene() const { return *scene_; }
    Engine& engine() const;

    // Hierarchy. Reparenting keeps the world position and rotation unless told otherwise;
    // nullptr makes the object a root of its scene.
    GameObject* parent() const { return parent_; }
    const std::vector<std::unique_ptr<GameObject>>& children() const { return children_; }
    int childCount() const { return static_cast<int>(children_.size()); }
    GameObject* child(int index) const;
    void SetParent(GameObject* parent, bool worldPositionStays = true);
    int GetSiblingIndex() const;
    void SetSiblingIndex(int index);
    // A descendant by name or by a path of names ("Arm/Hand").
    GameObject* Find(std::string_view path) const;
    bool IsChildOf(const GameObject& ancestor) const;

    // Components. A component added to an object that is already alive is created at once.
    template <class T, class... Args>
    T& AddComponent(Args&&... args);
    template <class T>
    T* GetComponent() const;
    template <class T>
    std::vector<T*> GetComponents() const;
    template <class T>
    T* GetComponentInChildren(bool includeInactive = false) const;
    template <class T>
    std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const;
    template <class T>
    T* GetComponentInParent() const;
    const std::vector<std::unique_ptr<Component>>& components() const { return components_; }

    // Whether creation has run for this object (it is alive to the engine).
    bool born() const { return born_; }

  private:
    friend class Engine;
    friend class Scene;

    Component& Attach(std::unique_ptr<Component> component);
    // False, with a logged error, once its destruction is under way: a hook of a dying object
    // cannot carry it or its children out of that.
    bool Movable() const;
    void RefreshActiveInHierarchy();
    // The list that owns this object: its parent's children or its scene's roots.
    std::vector<std::unique_ptr<GameObject>>& siblings() const;
    // Ownership moves between the scene's roots and parents through these two.
    std::unique_ptr<GameObject> Detach();
    void Adopt(std::unique_ptr<GameObject> child, int index);
    // Makes the object a root of another scene, taking its subtree along.
    void MoveToScene(Scene& scene);
    void SetSceneOfSubtree(Scene& scene);

    Scene* scene_;
    std::string name_;
    std::string tag_ = "Untagged";
    int layer_ = 0;
    bool activeSelf_ = true;
    bool activeInHierarchy_ = true;
    bool born_ = false;
    // The hierarchy beside the transform, which reads it whenever it moves.
    GameObject* parent_ = nullptr;
    std::vector<std::unique_ptr<GameObject>> children_;
    Transform transform_{*this};
    std::vector<std::unique_ptr<Component>> components_;
};

template <class T, class... Args>
T& GameObject::AddComponent(Args&&... args) {
    static_assert(std::is_base_of_v<Component, T>, "components derive from engine::Component");
    GameObject* outer = std::exchange(Component::constructingOwner_, this);
    auto component = std::make_unique<T>(std::forward<Args>(args)...);
    Component::constructingOwner_ = outer;
    return static_cast<T&>(Attach(std::move(component)));
}

template <class T>
T* GameObject::GetComponent() const {
    for (const auto& component : components_) {
        if (auto* typed = dynamic_cast<T*>(component.get())) return typed;
    }
    return nullptr;
}

template <class T>
std::vector<T*> GameObject::GetComponents() const {
    std::vector<T*> found;
    for (const auto& component : components_) {
        if (auto* typed = dynamic_cast<T*>(component.get())) found.push_back(typed);
    }
    return found;
}

template <class T>
T* GameObject::GetComponentInChildren(bool includeInactive) const {
    if (!includeInactive && !activeInHierarchy_) return nullptr;
    if (T* own = GetComponent<T>()) return own;
    for (const auto& child : children_) {
        if (T* found = child->GetComponentInChildren<T>(includeInactive)) return found;
    }
    return nullptr;
}

template <class T>
std::vector<T*> GameObject::GetComponentsInChildren(bool includeInactive) const {
    std::vector<T*> found;
    if (!includeInactive && !activeInHierarchy_) return found;
    for (T* own : GetComponents<T>())
        found.push_back(own);
    for (const auto& child : children_) {
        for (T* inChild : child->GetComponentsInChildren<T>(includeInactive))
            found.push_back(inChild);
    }
    return found;
}

template <class T>
T* GameObject::GetComponentInParent() const {
    for (const GameObject* object = this; object; object = object->parent_) {
        if (T* found = object->GetComponent<T>()) return found;
    }
    return nullptr;
}

inline Transform& Component::transform() const {
    return owner_.transform();
}

template <class T>
T* Component::GetComponent() const {
    return owner_.GetComponent<T>();
}

}  // namespace engine
