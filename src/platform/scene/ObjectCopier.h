#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include <glm/gtc/quaternion.hpp>
#include <glm/vec3.hpp>

#include "platform/scene/ContentLibrary.h"

namespace engine {

class Component;
class GameObject;

// Copies a live object and its subtree: the same names, tags, layers, active flags and local
// placements, and every registered component with the values its registered fields hold now.
// References inside the subtree point to the copy's own objects; references outside it keep
// pointing where they did. Creation runs for the whole copy before Copy returns, as for a template.
class ObjectCopier final : public ContentFieldContext {
  public:
    static GameObject* Copy(ContentLibrary& content, const GameObject& original,
                            const glm::vec3& position, const glm::quat& rotation,
                            GameObject* parent);

    void Error(std::string_view message) override;
    GameObject* FindObject(std::string_view key) override;
    std::optional<std::string> PathOf(const GameObject& object) override;
    ContentLibrary& content() override { return content_; }

  private:
    explicit ObjectCopier(ContentLibrary& content) : content_(content) {}
    GameObject& CopyTree(const GameObject& original, GameObject* parent);
    void CopyFields(const Component& from, Component& to);

    ContentLibrary& content_;
    // Objects of the subtree by their index; the copy of originals_[i] is copies_[i].
    std::vector<const GameObject*> originals_;
    std::vector<GameObject*> copies_;
    std::unordered_map<const GameObject*, std::size_t> indexOf_;
    // Objects outside the subtree that its fields name.
    std::vector<GameObject*> outside_;
    std::string where_;
};

}  // namespace engine
