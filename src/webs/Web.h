#pragma once

#include <memory>
#include <vector>

#include "platform/animation/AnimationCurve.h"
#include "platform/core/Component.h"
#include "platform/core/GameObject.h"
#include "platform/core/Handle.h"

namespace engine {
class Camera;
class LineRenderer;
class Material;
class Renderer;
}  // namespace engine

namespace game {

// The web preview of the skin menus: a strand (`line`) and a hand (`mesh`) shown in a skin, or
// as locked.
class Web : public engine::Component {
  public:
    static inline engine::Handle<Web> Instance;

    engine::Handle<engine::LineRenderer> line;
    engine::Handle<engine::GameObject> point1, point2;
    engine::AnimationCurve webShape;
    int quality = 100;
    std::shared_ptr<engine::Material> locked;
    engine::Handle<engine::Renderer> mesh;
    engine::Handle<engine::GameObject> webHide, webShow;
    float time = 0.0f;
    engine::Handle<engine::Camera> view;
    // The strand's and the hand's material of each skin where the scene has no skin table.
    std::vector<std::shared_ptr<engine::Material>> lineMaterials, meshMaterials;
    // The shop's decorations of each skin: child i + 1 is skin i's.
    engine::Handle<engine::GameObject> webShop;

    void Locked();
    void ShowSkin(int whatSkins);

  protected:
    void OnStart() override;

  private:
    // The strand, found on the object when asked for before the first frame.
    engine::LineRenderer* Strand();
};

}  // namespace game
