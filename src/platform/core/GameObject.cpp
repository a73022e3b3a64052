/*
 * Keeps game objects in a tree where each is owned by one list: its parent's children, or its
 * scene's roots when it has no parent. Moves take the object out of its list and put it in
 * another, then bring its scene, transform and active state into line. Active state flows from
 * parent to child and on to the components.
 */
#include "platform/core/GameObject.h"

#include <algorithm>

#include "platform/core/Engine.h"
#include "platform/core/Scene.h"
#include "platform/log/Assert.h"
#include "platform/log/Log.h"

namespace engine {

// Joins no list by itself; whoever creates the object must place it among the roots or under a
// parent.
GameObject::GameObject(Scene& scene, std::string name) : scene_(&scene), name_(std::move(name)) {}

GameObject::~GameObject() {
    // Children first, then components, so nothing outlives what it hangs from.
    children_.clear();
    components_.clear();
}

Engine& GameObject::engine() const {
    return scene_->engine();
}

GameObject* GameObject::child(int index) const {
    if (index < 0 || index >= childCount()) return nullptr;
    return children_[index].get();
}

void GameObject::SetActive(bool active) {
    if (activeSelf_ == active) return;
    activeSelf_ = active;
    RefreshActiveInHierarchy();
}

void GameObject::RefreshActiveInHierarchy() {
    // Reads the parent's stored result, so a parent must be refreshed before its children. If the
    // result is unchanged the walk stops, because nothing below can change either.
    const bool active = activeSelf_ && (parent_ == nullptr || parent_->activeInHierarchy_);
    if (active == activeInHierarchy_) return;
    activeInHierarchy_ = active;
    if (born_) {
        // By index: a hook may add components to this object.
        for (std::size_t i = 0; i < components_.size(); ++i)
            components_[i]->RefreshLiveState();
    }
    // By index here too, as hooks run further down and may grow this list.
    for (std::size_t i = 0; i < children_.size(); ++i)
        children_[i]->RefreshActiveInHierarchy();
}

// The reference stays good when the list grows, because the list moves pointers and not the
// components.
Component& GameObject::Attach(std::unique_ptr<Component> component) {
    Component& attached = *component;
    components_.push_back(std::move(component));
    engine().OnComponentAttached(attached);
    // Attached to a dying object, it dies with it at the end of the frame, hooks and all.
    if (destroying_) attached.destroying_ = true;
    return attached;
}

// Relies on parent_ and scene_ matching the list that really holds the object, so neither may
// change before Detach has run.
std::vector<std::unique_ptr<GameObject>>& GameObject::siblings() const {
    return parent_ ? parent_->children_ : scene_->roots_;
}

std::unique_ptr<GameObject> GameObject::Detach() {
    auto& siblings = this->siblings();
    auto found = std::find_if(siblings.begin(), siblings.end(),
                              [this](const auto& sibling) { return sibling.get() == this; });
    // An object is always in the list that owns it.
    ENGINE_ASSERT(found != siblings.end());
    // Ownership is taken out before the erase, which would otherwise destroy this object in the
    // middle of its own method. The caller must store the result.
    std::unique_ptr<GameObject> self = std::move(*found);
    siblings.erase(found);
    parent_ = nullptr;
    return self;
}

// Sets the parent link alone; scene, transform and active state are left to SetParent.
void GameObject::Adopt(std::unique_ptr<GameObject> child, int index) {
    child->parent_ = this;
    index = std::clamp(index, 0, childCount());
    children_.insert(children_.begin() + index, std::move(child));
}

bool GameObject::Movable() const {
    if (tornDown_) Log::Error("cannot move \"{}\": it is being destroyed", name_);
    return !tornDown_;
}

void GameObject::SetParent(GameObject* parent, bool worldPositionStays) {
    if (parent == parent_ || !Movable()) return;
    // Without this check the subtree would own itself and be cut off from the scene.
    if (parent == this || (parent && parent->IsChildOf(*this))) {
        Log::Error("cannot put \"{}\" under its own descendant \"{}\"", name_, parent->name_);
        return;
    }
    // The world pose is taken while the old ancestors still apply.
    const glm::vec3 position = transform_.position();
    const glm::quat rotation = transform_.rotation();
    const glm::vec3 scale = transform_.lossyScale();

    std::unique_ptr<GameObject> self = Detach();
    if (parent) {
        parent->Adopt(std::move(self), parent->childCount());
    } else {
        scene_->roots_.push_back(std::move(self));
    }
    // The whole subtree follows its new parent into that parent's scene.
    if (parent && parent->scene_ != scene_) SetSceneOfSubtree(*parent->scene_);
    engine().RefreshDestroying(*this);
    transform_.MarkWorldDirty();
    if (worldPositionStays) {
        transform_.SetPositionAndRotation(position, rotation);
        const glm::vec3 parentScale = parent ? parent->transform_.lossyScale() : glm::vec3(1.0f);
        // A world scale of 2 under a parent scaled by 4 needs a local scale of 0.5.
        transform_.SetLocalScale(scale / parentScale);
    }
    // Comes last because it can run component hooks, which should find the object fully placed.
    RefreshActiveInHierarchy();
}

void GameObject::MoveToScene(Scene& scene) {
    if (scene_ == &scene || !Movable()) return;
    if (parent_) SetParent(nullptr);
    // Detached while scene_ still names the old scene; switched earlier, siblings() would search
    // the new scene's roots and the assert would fail.
    std::unique_ptr<GameObject> self = Detach();
    scene.roots_.push_back(std::move(self));
    SetSceneOfSubtree(scene);
}

void GameObject::SetSceneOfSubtree(Scene& scene) {
    scene_ = &scene;
    for (auto& child : children_)
        child->SetSceneOfSubtree(scene);
}

int GameObject::GetSiblingIndex() const {
    const auto& siblings = this->siblings();
    for (std::size_t i = 0; i < siblings.size(); ++i) {
        if (siblings[i].get() == this) return static_cast<int>(i);
    }
    return -1;
}

void GameObject::SetSiblingIndex(int index) {
    auto& siblings = this->siblings();
    const int current = GetSiblingIndex();
    ENGINE_ASSERT(current >= 0);
    index = std::clamp(index, 0, static_cast<int>(siblings.size()) - 1);
    if (index == current) return;
    std::unique_ptr<GameObject> self = std::move(siblings[current]);
    siblings.erase(siblings.begin() + current);
    // The index counts positions after the removal: moving A to 2 in A, B, C, D leaves B, C, D and
    // then gives B, C, A, D.
    siblings.insert(siblings.begin() + index, std::move(self));
}

// Follows the first child that matches each name and never backtracks, so a later sibling of the
// same name is not searched. An empty path gives nullptr, not this object.
GameObject* GameObject::Find(std::string_view path) const {
    const GameObject* at = this;
    while (!path.empty()) {
        const auto slash = path.find('/');
        const std::string_view name = path.substr(0, slash);
        path = slash == std::string_view::npos ? std::string_view{} : path.substr(slash + 1);
        const GameObject* next = nullptr;
        for (const auto& child : at->children_) {
            if (child->name_ == name) {
                next = child.get();
                break;
            }
        }
        if (!next) return nullptr;
        at = next;
    }
    return at == this ? nullptr : const_cast<GameObject*>(at);
}

// Looks up through all ancestors, but an object does not count as its own child.
bool GameObject::IsChildOf(const GameObject& ancestor) const {
    for (const GameObject* up = parent_; up; up = up->parent_) {
        if (up == &ancestor) return true;
    }
    return false;
}

}  // namespace engine
