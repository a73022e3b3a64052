/*
 * Flattens the canvas trees into a list in drawing order. Build sorts the root canvases and Visit
 * walks each tree depth first, handing down space, clip, alpha and input flags through a copied
 * node. Raycast reads the same list backwards, so what is drawn last is hit first.
 */
#include "platform/ui/UiLayout.h"

#include <algorithm>

#include "platform/core/Engine.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/ExactComponent.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/LiveList.h"
#include "platform/ui/RectMask2D.h"

namespace engine {

void UiLayout::Build(Engine& engine) {
    canvases_.clear();
    nodes_.clear();
    LiveList<Canvas>::ForEach(engine, [this](const Canvas& canvas) {
        // Other canvases are reached through their parents in Visit.
        if (IsRootCanvas(canvas)) canvases_.push_back(&canvas);
    });
    // Stable, so canvases of equal sorting order keep the order in which ForEach gave them.
    std::stable_sort(canvases_.begin(), canvases_.end(), [](const Canvas* a, const Canvas* b) {
        return a->sortingOrder < b->sortingOrder;
    });
    const Screen& screen = engine.screen();
    UiNode screenNode;
    screenNode.clip = {{0.0f, 0.0f},
                       {static_cast<float>(screen.width), static_cast<float>(screen.height)}};
    for (const Canvas* canvas : canvases_) {
        screenNode.space = CanvasSpace(*canvas);
        Visit(canvas->gameObject(), screenNode);
    }
}

void UiLayout::Visit(GameObject& object, const UiNode& parent) {
    // Leaving here drops the whole subtree.
    if (!object.activeInHierarchy() || object.IsDestroying()) return;
    // A local copy, not a reference into nodes_, which may reallocate while the children are
    // visited.
    UiNode node = parent;
    node.object = &object;
    if (const auto* canvas = ExactComponent<Canvas>(object); canvas && IsRootCanvas(*canvas))
        node.space = CanvasSpace(*canvas);
    else if (const auto* rectTransform = ExactComponent<RectTransform>(object))
        node.space = rectTransform->Place(parent.space);
    node.screenRect = node.space.ScreenRect();
    if (const auto* group = ExactComponent<CanvasGroup>(object); group && group->enabled()) {
        // Nested groups multiply: 0.5 inside 0.5 gives 0.25. A flag turned off above cannot be
        // turned on again below.
        node.alpha *= group->alpha;
        node.blocksRaycasts = node.blocksRaycasts && group->blocksRaycasts;
        node.interactable = node.interactable && group->interactable;
    }
    nodes_.push_back(node);
    // Children see the mask; the masking element itself is drawn and hit unclipped by it.
    if (const auto* mask = ExactComponent<RectMask2D>(object); mask && mask->enabled())
        node.clip = Rect::Intersection(node.clip, node.screenRect);
    for (const auto& child : object.children())
        Visit(*child, node);
}

// The pointer is good until the next Build, which clears the nodes.
const UiNode* UiLayout::Find(const GameObject& object) const {
    for (const UiNode& node : nodes_) {
        if (node.object == &object) return &node;
    }
    return nullptr;
}

// A node without an enabled raycast target lets the search go on to those beneath it. The cast
// accepts any class derived from Graphic.
GameObject* UiLayout::Raycast(glm::vec2 screenPoint) const {
    for (auto node = nodes_.rbegin(); node != nodes_.rend(); ++node) {
        if (!node->blocksRaycasts || !node->clip.Contains(screenPoint) ||
            !node->screenRect.Contains(screenPoint))
            continue;
        for (const auto& component : node->object->components()) {
            const auto* graphic = dynamic_cast<const Graphic*>(component.get());
            if (graphic && graphic->raycastTarget && graphic->isActiveAndEnabled())
                return node->object;
        }
    }
    return nullptr;
}

}  // namespace engine
