#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/Object.h"

namespace engine {

class Engine;
class GameObject;

// A loaded scene: a name, its place in the build's scene list, and the root objects it owns.
// Followed across frames through a Handle, which turns to none once the scene is freed.
class Scene final : public Object {
  public:
    Scene(Engine& engine, std::string name, int buildIndex);
    ~Scene() override;

    const std::string& name() const { return name_; }
    int buildIndex() const { return buildIndex_; }
    Engine& engine() const { return engine_; }
    // False once an unload has been requested.
    bool isLoaded() const { return loaded_; }

    // A new object, a root of this scene or a child of `parent`.
    GameObject& CreateObject(std::string name, GameObject* parent = nullptr);
    const std::vector<std::unique_ptr<GameObject>>& roots() const { return roots_; }
    // A root by name, or a descendant by a path of names starting at a root ("Level 1/Enemies").
    GameObject* Find(std::string_view path) const;

  private:
    friend class Engine;
    friend class GameObject;

    Engine& engine_;
    std::string name_;
    int buildIndex_;
    bool loaded_ = true;
    std::vector<std::unique_ptr<GameObject>> roots_;
};

}  // namespace engine
