#pragma once

#include <functional>
#include <glm/vec3.hpp>

#include "platform/core/GameObject.h"
#include "platform/core/Scene.h"

namespace game {

// A template of an object tree that can be instantiated any number of times. Built by code
// for now; scene files will supply them by name.
class Template {
  public:
    using Builder = std::function<engine::GameObject&(engine::Scene&)>;

    Template() = default;
    explicit Template(Builder builder) : builder_(std::move(builder)) {}

    explicit operator bool() const { return static_cast<bool>(builder_); }

    // A new copy at `position`, a child of `parent` when one is given; nullptr without a template.
    engine::GameObject* Instantiate(engine::Scene& scene, const glm::vec3& position,
                                    engine::GameObject* parent = nullptr) const {
        if (!builder_) return nullptr;
        engine::GameObject& copy = builder_(scene);
        if (parent) copy.SetParent(parent, false);
        copy.transform().SetPosition(position);
        return &copy;
    }

  private:
    Builder builder_;
};

}  // namespace game
