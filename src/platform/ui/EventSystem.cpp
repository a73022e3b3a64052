#include "platform/ui/EventSystem.h"

#include <cstddef>

#include <glm/geometric.hpp>

#include "platform/core/Engine.h"
#include "platform/ui/LiveList.h"
#include "platform/ui/PointerHandlers.h"

namespace engine {

namespace {

// Delivers an event to the handlers on one object; answers whether there were any. Walked by
// index up to the count at the start: a handler may add components (told from the next event
// on), and none leaves before the end of the frame.
template <class Handler>
bool Execute(GameObject* object, PointerEventData& data,
             void (Handler::*method)(PointerEventData&)) {
    if (!object) return false;
    const auto& components = object->components();
    const std::size_t count = components.size();
    bool handled = false;
    for (std::size_t i = 0; i < count; ++i) {
        auto* handler = dynamic_cast<Handler*>(components[i].get());
        if (!handler || !components[i]->isActiveAndEnabled()) continue;
        (handler->*method)(data);
        handled = true;
    }
    return handled;
}

// The first object from `start` up through its parents that handles the event.
template <class Handler>
GameObject* FindHandler(GameObject* start) {
    for (GameObject* object = start; object; object = object->parent()) {
        for (const auto& component : object->components()) {
            if (dynamic_cast<Handler*>(component.get()) && component->isActiveAndEnabled())
                return object;
        }
    }
    return nullptr;
}

template <class Handler>
GameObject* ExecuteHierarchy(GameObject* start, PointerEventData& data,
                             void (Handler::*method)(PointerEventData&)) {
    GameObject* target = FindHandler<Handler>(start);
    Execute(target, data, method);
    return target;
}

}  // namespace

GameObject* EventSystem::RaycastAt(glm::vec2 screenPoint) {
    layout_.Build(engine());
    return layout_.Raycast(screenPoint);
}

void EventSystem::OnEnable() {
    LiveList<EventSystem>::Add(this);
    pointer_ = {};
    pointer_.position = engine().pointer().position();
}

void EventSystem::OnDisable() {
    LiveList<EventSystem>::Remove(this);
}

bool EventSystem::IsCurrent() const {
    return LiveList<EventSystem>::First(engine()) == this;
}

void EventSystem::OnUpdate() {
    if (!IsCurrent()) return;
    const Pointer& input = engine().pointer();
    const bool touching = input.held() || input.pressedThisFrame() || input.releasedThisFrame();
    pointer_.delta = input.position() - pointer_.position;
    pointer_.position = input.position();
    GameObject* hit = nullptr;
    if (touching) {
        layout_.Build(engine());
        hit = layout_.Raycast(pointer_.position);
    }
    pointer_.pointerCurrentRaycast = hit;
    if (touching) UpdateEnter(hit);
    if (input.pressedThisFrame()) Press(hit);
    if (touching) Move();
    if (input.releasedThisFrame()) {
        Release(hit);
        UpdateEnter(nullptr);
    }
}

void EventSystem::Press(GameObject* hit) {
    pointer_.pressPosition = pointer_.position;
    pointer_.delta = glm::vec2(0.0f);
    pointer_.eligibleForClick = true;
    pointer_.useDragThreshold = true;
    pointer_.dragging = false;
    GameObject* pressed = ExecuteHierarchy(hit, pointer_, &IPointerDownHandler::OnPointerDown);
    // A click-only element still takes the press, so its release can click it.
    pointer_.pointerPress = pressed ? pressed : FindHandler<IPointerClickHandler>(hit);
    pointer_.pointerDrag = FindHandler<IDragHandler>(hit);
}

void EventSystem::Move() {
    GameObject* drag = pointer_.pointerDrag.Get();
    if (!drag || pointer_.delta == glm::vec2(0.0f)) return;
    if (!pointer_.dragging) {
        const float moved = glm::distance(pointer_.position, pointer_.pressPosition);
        if (pointer_.useDragThreshold && moved < pixelDragThreshold) return;
        Execute(drag, pointer_, &IBeginDragHandler::OnBeginDrag);
        pointer_.dragging = true;
    }
    // Dragging something else than what was pressed releases the press without a click
    // (a button inside a scroll view).
    if (GameObject* pressed = pointer_.pointerPress.Get(); pressed && pressed != drag) {
        Execute(pressed, pointer_, &IPointerUpHandler::OnPointerUp);
        pointer_.pointerPress = nullptr;
        pointer_.eligibleForClick = false;
    }
    Execute(drag, pointer_, &IDragHandler::OnDrag);
}

void EventSystem::Release(GameObject* hit) {
    GameObject* pressed = pointer_.pointerPress.Get();
    Execute(pressed, pointer_, &IPointerUpHandler::OnPointerUp);
    if (pressed && pointer_.eligibleForClick && FindHandler<IPointerClickHandler>(hit) == pressed)
        Execute(pressed, pointer_, &IPointerClickHandler::OnPointerClick);
    if (pointer_.dragging)
        Execute(pointer_.pointerDrag.Get(), pointer_, &IEndDragHandler::OnEndDrag);
    pointer_.pointerPress = nullptr;
    pointer_.pointerDrag = nullptr;
    pointer_.dragging = false;
    pointer_.eligibleForClick = false;
}

void EventSystem::UpdateEnter(GameObject* hit) {
    GameObject* previous = pointer_.pointerEnter.Get();
    if (previous == hit) return;
    // Objects above both keep the pointer: only the branches below the shared ancestor change.
    GameObject* shared = nullptr;
    for (GameObject* object = previous; object && hit; object = object->parent()) {
        if (hit == object || hit->IsChildOf(*object)) {
            shared = object;
            break;
        }
    }
    for (GameObject* object = previous; object && object != shared; object = object->parent())
        Execute(object, pointer_, &IPointerExitHandler::OnPointerExit);
    pointer_.pointerEnter = hit;
    for (GameObject* object = hit; object && object != shared; object = object->parent())
        Execute(object, pointer_, &IPointerEnterHandler::OnPointerEnter);
}

}  // namespace engine
