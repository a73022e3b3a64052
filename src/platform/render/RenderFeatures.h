#pragma once

#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/core/EngineSystem.h"

namespace engine {

// The renderer's optional passes, switched on and off by name ("Outline"). Game code flips a
// feature; the pass reads it each frame. Each change counts in `changes()`, so a pass that builds
// state for its feature knows when to look again.
class RenderFeatures final : public EngineSystem {
  public:
    struct Feature {
        std::string name;
        bool isActive = false;
    };

    explicit RenderFeatures(const std::vector<std::string>& names = {"Outline"}) {
        for (const std::string& name : names)
            features_.push_back({name, false});
    }

    // The feature of that name, or nullptr when the renderer has none.
    Feature* Find(std::string_view name) {
        for (Feature& feature : features_) {
            if (feature.name == name) return &feature;
        }
        return nullptr;
    }
    bool IsActive(std::string_view name) const {
        for (const Feature& feature : features_) {
            if (feature.name == name) return feature.isActive;
        }
        return false;
    }
    void SetActive(Feature& feature, bool active) {
        feature.isActive = active;
        ++changes_;
    }
    const std::vector<Feature>& features() const { return features_; }
    unsigned changes() const { return changes_; }

  private:
    std::vector<Feature> features_;
    unsigned changes_ = 0;
};

}  // namespace engine
