#pragma once

#include <glm/vec3.hpp>

#include "platform/core/Component.h"
#include "platform/scene/TemplateRef.h"

namespace game {

class HookRope;

// A cannon ball: it flies straight at where the hero stood when it was fired, rising a little on
// the first third of the way, and hurts the hero within 1.3 units. One aimed where the hero no
// longer stands waits at that point.
class Bullet : public engine::Component {
  public:
    static constexpr float kHitDistance = 1.3f;

    glm::vec3 _target{0.0f};
    float speed = 5.0f;
    float rotateSpeed = 20.0f;
    float _distance = 0.0f;
    bool _cancel = false;
    engine::TemplateRef exp;

    // Neutralises it (its cannon's operator died); `rope`'s object, when given, is destroyed.
    void Cancel(HookRope* rope);

  protected:
    void OnStart() override;
    void OnUpdate() override;

  private:
    void Explosion();
};

}  // namespace game
