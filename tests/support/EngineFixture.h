#pragma once

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "platform/core/ComponentRegistry.h"
#include "platform/core/Engine.h"
#include "platform/log/Log.h"

namespace testing_support {

// An engine on the fixed 1/60 s clock (headless unless the config says otherwise), with an
// in-memory store and every error logged kept. What the test registers in the global component
// registry is taken back after it, so no test leans on another's registrations.
class EngineFixture : public ::testing::Test {
  protected:
    explicit EngineFixture(engine::EngineConfig config = {}) : engine(std::move(config)) {
        listener_ = engine::Log::AddListener([this](engine::LogLevel level, std::string_view line) {
            if (level == engine::LogLevel::Error) errors.emplace_back(line);
        });
    }
    ~EngineFixture() override { engine::Log::RemoveListener(listener_); }

    engine::Scene& scene() { return engine.activeScene(); }
    engine::GameObject& Create(const std::string& name, engine::GameObject* parent = nullptr) {
        return scene().CreateObject(name, parent);
    }

  private:
    // First, so it ends last: after the engine and its components.
    engine::ComponentRegistry::Scope registryScope_;

  protected:
    engine::Engine engine;
    std::vector<std::string> errors;

  private:
    int listener_ = 0;
};

}  // namespace testing_support
