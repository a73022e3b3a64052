#pragma once

#include <string>
#include <vector>

#include <glm/vec3.hpp>

#include "platform/core/Component.h"
#include "platform/core/Handle.h"
#include "platform/render/Camera.h"
#include "platform/scene/TemplateRef.h"

namespace game {

class HandLook;

// Pictures of the skins for the shop's buttons: the first time the shop shows, a camera off
// stage draws the preview hand dressed in each skin in turn, one skin a frame, into the render
// texture `textureName` + the skin's number, which a RawImage of the skin's button shows. The
// textures stay with the renderer, so each is drawn once for the scene.
class SkinIcons : public engine::Component {
  public:
    engine::TemplateRef camera;  // a camera with a texture target, drawing when refreshed
    engine::TemplateRef hand;    // a hand with a HandLook, placed as a child of the camera
    glm::vec3 handPosition{0.0f, -0.1f, 1.5f};  // where in front of the camera
    glm::vec3 stage{0.0f, -500.0f, 0.0f};       // where they stand, out of every other view
    std::string textureName = "Skin Icon ";

    // Whether every skin has its picture.
    bool drawn() const { return next_ > kSkins; }

  protected:
    void OnStart() override;
    void OnUpdate() override;

  private:
    static constexpr int kSkins = 22;
    bool Build();

    engine::Handle<engine::Camera> camera_;
    engine::Handle<HandLook> hand_;
    std::vector<std::string> names_;  // made once, so that drawing allocates nothing
    int next_ = 0;                    // the skin to draw; kSkins once all are, then done
};

}  // namespace game
