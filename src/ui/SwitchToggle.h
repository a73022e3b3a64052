#pragma once

#include <glm/vec2.hpp>

#include "platform/core/Color.h"
#include "platform/core/Component.h"
#include "platform/core/Handle.h"
#include "platform/core/Routine.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Toggle.h"

namespace game {

// An on/off switch whose handle slides to the mirrored side of the centre in 0.2 s and whose
// background takes the active colour while on. A change while the handle is moving is ignored.
// It runs on real time, since it is used in panels shown while the game is paused.
class SwitchToggle : public engine::Component {
  public:
    static constexpr float kDuration = 0.2f;

    engine::Handle<engine::RectTransform> uiHandleRectTransform;
    engine::Color backgroundActiveColor{1.0f, 1.0f, 1.0f, 1.0f};
    engine::Color handleActiveColor{1.0f, 1.0f, 1.0f, 1.0f};
    engine::Handle<engine::Image> backgroundImage;  // two levels above the handle
    engine::Handle<engine::Image> handleImage;
    engine::Color backgroundDefaultColor, handleDefaultColor;
    engine::Handle<engine::Toggle> toggle;
    glm::vec2 handlePosition{0.0f};
    bool isRunning = false;

    void OnSwitch(bool on);

  protected:
    void OnCreate() override;
    void OnDestroy() override;

  private:
    engine::Routine SmoothMove(double startTime, float duration, bool on);

    int listener_ = -1;
};

}  // namespace game
