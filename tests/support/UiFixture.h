#pragma once

#include <string>

#include <glm/vec2.hpp>

#include "platform/ui/Canvas.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/UiRegistration.h"
#include "support/EngineFixture.h"

namespace testing_support {

// A headless engine with an event system and one canvas at the 540 x 960 reference resolution.
class UiFixture : public EngineFixture {
  protected:
    UiFixture() {
        engine::RegisterUiComponents();
        Create("EventSystem").AddComponent<engine::EventSystem>();
        canvasObject = &Create("Canvas");
        canvas = &canvasObject->AddComponent<engine::Canvas>();
    }

    struct Placement {
        glm::vec2 anchorMin{0.5f}, anchorMax{0.5f}, pivot{0.5f}, size{100.0f}, position{0.0f};
    };

    engine::GameObject& Element(const std::string& name, engine::GameObject* parent,
                                const Placement& placement) {
        engine::GameObject& object = Create(name, parent ? parent : canvasObject);
        auto& rect = object.AddComponent<engine::RectTransform>();
        rect.anchorMin = placement.anchorMin;
        rect.anchorMax = placement.anchorMax;
        rect.pivot = placement.pivot;
        rect.sizeDelta = placement.size;
        rect.anchoredPosition = placement.position;
        return object;
    }
    // An element that the pointer hits.
    engine::GameObject& Panel(const std::string& name, engine::GameObject* parent,
                              const Placement& placement) {
        engine::GameObject& object = Element(name, parent, placement);
        object.AddComponent<engine::Image>();
        return object;
    }

    void Tap(glm::vec2 point) { Drag(point, point); }
    // Press, move in `steps` frames, release, one frame each.
    void Drag(glm::vec2 from, glm::vec2 to, int steps = 1) {
        engine.pointer().Press(from);
        engine.Step();
        for (int i = 1; i <= steps; ++i) {
            engine.pointer().Move(from + (to - from) * (static_cast<float>(i) / steps));
            engine.Step();
        }
        engine.pointer().Release(to);
        engine.Step();
    }

    engine::GameObject* canvasObject = nullptr;
    engine::Canvas* canvas = nullptr;
};

}  // namespace testing_support
