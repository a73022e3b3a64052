#pragma once

#include <vector>

#include <glm/vec2.hpp>

#include "platform/ui/Rect.h"
#include "platform/ui/RectTransform.h"

namespace engine {

class Canvas;
class Engine;
class GameObject;
class Graphic;

// One active object of a canvas tree, placed on the screen.
struct UiNode {
    GameObject* object = nullptr;
    UiSpace space;
    Rect screenRect;
    // What masks above it leave visible, in screen pixels.
    Rect clip;
    // Product of the canvas groups above it (and on it).
    float alpha = 1.0f;
    bool blocksRaycasts = true;
    bool interactable = true;
};

// Every live canvas of an engine laid out on its screen, active objects only, in drawing order
// (canvases by sorting order, each tree parents before children, siblings in order): the last
// node is drawn on top. Built anew each frame by whoever needs it; the storage is kept, so a
// steady frame allocates nothing.
class UiLayout {
  public:
    void Build(Engine& engine);
    const std::vector<UiNode>& nodes() const { return nodes_; }
    // The node of an object, when it is laid out.
    const UiNode* Find(const GameObject& object) const;

    // The topmost raycast target under a screen point, or nullptr.
    GameObject* Raycast(glm::vec2 screenPoint) const;

  private:
    void Visit(GameObject& object, const UiNode& parent);

    std::vector<const Canvas*> canvases_;
    std::vector<UiNode> nodes_;
};

}  // namespace engine
