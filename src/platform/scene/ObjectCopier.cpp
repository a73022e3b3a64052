/*
 * Duplicates a subtree of game objects by sending each registered component's fields through their
 * codecs, with the copier itself as the codecs' context. The objects are made first, then their
 * components, then the field values, since a value may refer to an object or component anywhere in
 * the subtree. Index n means the same object in the lists of originals and copies, so a reference
 * written as a key against the original reads back as its counterpart in the copy.
 */
#include "platform/scene/ObjectCopier.h"

#include <nlohmann/json.hpp>

#include <charconv>

#include "platform/core/ComponentRegistry.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/Scene.h"
#include "platform/log/Log.h"

namespace engine {

namespace {

// Keys under which the copier names objects to itself: "i<n>" inside the subtree, "o<n>" outside.
std::optional<std::size_t> IndexIn(std::string_view key, char kind) {
    // The whole rest of the key must be a number that fits: "i12" gives 12 for kind 'i', while
    // "i", "i1x" and an overflowing number give nothing.
    if (key.size() < 2 || key.front() != kind) return std::nullopt;
    std::size_t index = 0;
    const auto [end, error] = std::from_chars(key.data() + 1, key.data() + key.size(), index);
    if (error != std::errc() || end != key.data() + key.size()) return std::nullopt;
    return index;
}

}  // namespace

GameObject* ObjectCopier::Copy(ContentLibrary& content, const GameObject& original,
                               const glm::vec3& position, const glm::quat& rotation,
                               GameObject* parent) {
    ObjectCopier copier(content);
    // One batch, so every OnCreate of the copy sees its fields and its placement.
    Engine::CreationBatch batch(original.engine());
    GameObject& root = copier.CopyTree(original, parent);
    for (std::size_t index = 0; index < copier.originals_.size(); ++index) {
        const GameObject& from = *copier.originals_[index];
        GameObject& to = *copier.copies_[index];
        for (const auto& component : from.components()) {
            const ComponentType* type = ComponentRegistry::Global().Find(typeid(*component));
            if (!type) continue;  // runtime-only: its owner rebuilds it
            Component& added = type->AddTo(to);
            added.SetEnabled(component->enabled());
        }
    }
    // Fields after every component exists, so references between components resolve.
    for (std::size_t index = 0; index < copier.originals_.size(); ++index) {
        const auto& fromComponents = copier.originals_[index]->components();
        for (const auto& component : fromComponents) {
            const ComponentType* type = ComponentRegistry::Global().Find(typeid(*component));
            if (!type) continue;
            for (const auto& candidate : copier.copies_[index]->components()) {
                if (typeid(*candidate) != typeid(*component)) continue;
                copier.CopyFields(*component, *candidate);
                break;
            }
        }
    }
    // Replaces the local placement CopyTree gave the root; the descendants keep their local
    // offsets from it.
    root.transform().SetPosition(position);
    root.transform().SetRotation(rotation);
    return &root;
}

// Copies depth first, a parent before its children, so the root has index 0. The index is taken
// before the lists grow, which makes it the position the object is about to get in both. A null
// parent puts the copy in the original's scene.
GameObject& ObjectCopier::CopyTree(const GameObject& original, GameObject* parent) {
    Scene& scene = parent ? parent->scene() : original.scene();
    GameObject& copy = scene.CreateObject(original.name(), parent);
    indexOf_.emplace(&original, originals_.size());
    originals_.push_back(&original);
    copies_.push_back(&copy);
    copy.SetTag(original.tag());
    copy.SetLayer(original.layer());
    const Transform& from = original.transform();
    copy.transform().SetLocalPosition(from.localPosition());
    copy.transform().SetLocalRotation(from.localRotation());
    copy.transform().SetLocalScale(from.localScale());
    for (const auto& child : original.children())
        CopyTree(*child, &copy);
    copy.SetActive(original.activeSelf());
    return copy;
}

void ObjectCopier::CopyFields(const Component& from, Component& to) {
    const ComponentType* type = ComponentRegistry::Global().Find(typeid(from));
    for (const ComponentField& field : type->fields()) {
        where_ = type->name() + "." + field.name;
        // A reference to the third object copied is written by PathOf as "i2" and read by
        // FindObject as copies_[2], while one to an object outside the subtree comes back as that
        // same object.
        Json value;
        field.write(from, value, *this);
        field.read(to, value, *this);
    }
}

// Names the root of the copied subtree, with where_ telling which component type and field was
// being copied.
void ObjectCopier::Error(std::string_view message) {
    Log::Error("copying {}: {}: {}", originals_.empty() ? "" : originals_.front()->name(), where_,
               message);
}

GameObject* ObjectCopier::FindObject(std::string_view key) {
    if (auto inside = IndexIn(key, 'i'); inside && *inside < copies_.size())
        return copies_[*inside];
    if (auto outside = IndexIn(key, 'o'); outside && *outside < outside_.size())
        return outside_[*outside];
    return nullptr;
}

std::optional<std::string> ObjectCopier::PathOf(const GameObject& object) {
    if (auto found = indexOf_.find(&object); found != indexOf_.end())
        return "i" + std::to_string(found->second);
    // An outside object met again gets its first key; entries are only appended, so keys already
    // given out stay valid.
    for (std::size_t index = 0; index < outside_.size(); ++index) {
        if (outside_[index] == &object) return "o" + std::to_string(index);
    }
    // A field held a live handle to it, which the copy's field holds again.
    outside_.push_back(const_cast<GameObject*>(&object));
    return "o" + std::to_string(outside_.size() - 1);
}

}  // namespace engine
