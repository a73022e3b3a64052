#pragma once

#include <string>
#include <utility>

#include <glm/vec2.hpp>

#include "platform/ui/Canvas.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/UiRegistration.h"
#include "support/EngineFixture.h"

namespace testing_support {

// An engine fixture with an event system and one canvas at the 540 x 960 reference resolution:
// headless (UiFixture) or drawing in a window (UiRenderFixture).
template <class Base>
class BasicUiFixture : public Base {
  protected:
    template <class... Args>
    explicit BasicUiFixture(Args&&... args) : Base(std::forward<Args>(args)...) {
        engine::RegisterUiComponents();
        this->Create("EventSystem").template AddComponent<engine::EventSystem>();
        canvasObject = &this->Create("Canvas");
        canvas = &canvasObject->template AddComponent<engine::Canvas>();
    }

    struct Placement {
        glm::vec2 anchorMin{0.5f}, anchorMax{0.5f}, pivot{0.5f}, size{100.0f}, position{0.0f};
    };
    // Placed by its bottom-left corner from the bottom left of its parent.
    static Placement AtCorner(glm::vec2 corner, glm::vec2 size) {
        return {.anchorMin = {0, 0},
                .anchorMax = {0, 0},
                .pivot = {0, 0},
                .size = size,
                .position = corner};
    }

    engine::GameObject& Element(const std::string& name, engine::GameObject* parent,
                                const Placement& placement) {
        engine::GameObject& object = this->Create(name, parent ? parent : canvasObject);
        auto& rect = object.template AddComponent<engine::RectTransform>();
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
        object.template AddComponent<engine::Image>();
        return object;
    }

    void Tap(glm::vec2 point) { Drag(point, point); }
    // Press, move in `steps` frames, release, one frame each.
    void Drag(glm::vec2 from, glm::vec2 to, int steps = 1) {
        auto& engine = this->engine;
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

using UiFixture = BasicUiFixture<EngineFixture>;

}  // namespace testing_support
