#pragma once

#include "platform/core/Component.h"
#include "platform/core/GameObject.h"
#include "platform/core/Handle.h"
#include "platform/scene/TemplateRef.h"

namespace game {

// The boss's portrait on the versus intro: while the intro shows, a camera stands `distance`
// in front of the level's boss, looking at its head (`rise` above its middle), and draws it
// into the texture a RawImage of the intro shows. The camera's far plane keeps the street behind
// out of the picture.
class BossPortrait : public engine::Component {
  public:
    engine::TemplateRef camera;  // a camera with a texture target
    float distance = 1.8f;       // from the boss's head, along the way it faces
    float rise = 0.15f;

  protected:
    void OnStart() override;
    void OnDisable() override;

  private:
    engine::Handle<engine::GameObject> camera_;
};

}  // namespace game
