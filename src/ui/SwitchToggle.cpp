/*
 * Animates a toggle's handle from one side to the other and then recolours its background.
 * OnCreate finds the parts and listens to the toggle, each change starts SmoothMove, and OnDestroy
 * removes the listener.
 */
#include "ui/SwitchToggle.h"

#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"

namespace game {

void SwitchToggle::OnCreate() {
    toggle = gameObject().GetComponent<engine::Toggle>();
    engine::RectTransform* handle = uiHandleRectTransform.Get();
    if (handle) {
        handlePosition = handle->anchoredPosition;
        engine::GameObject* grandparent =
            handle->gameObject().parent() ? handle->gameObject().parent()->parent() : nullptr;
        if (grandparent) backgroundImage = grandparent->GetComponent<engine::Image>();
        handleImage = handle->gameObject().GetComponent<engine::Image>();
    }
    if (backgroundImage) backgroundDefaultColor = backgroundImage->color;
    if (handleImage) handleDefaultColor = handleImage->color;
    if (engine::Toggle* control = toggle.Get()) {
        listener_ = control->onValueChanged.AddListener(*this, [this](bool on) { OnSwitch(on); });
        // A toggle that is already on raises no change by itself, so its look is brought in line
        // here.
        if (control->isOn()) OnSwitch(true);
    }
}

void SwitchToggle::OnDestroy() {
    if (engine::Toggle* control = toggle.Get(); control && listener_ >= 0)
        control->onValueChanged.RemoveListener(listener_);
}

void SwitchToggle::OnSwitch(bool on) {
    // The flag keeps two routines from moving the handle at once. Unscaled time lets the switch
    // move while the game is paused.
    if (!isRunning) StartRoutine(SmoothMove(engine().time().unscaledTime(), kDuration, on));
}

engine::Routine SwitchToggle::SmoothMove(double startTime, float duration, bool on) {
    engine::RectTransform* handle = uiHandleRectTransform.Get();
    if (!handle) co_return;
    isRunning = true;
    // The handle crosses to the mirrored side of the centre along a cubic Bézier that eases in
    // and out.
    const float startX = handle->anchoredPosition.x;
    // The direction comes from where the handle stands, not from `on`: a start of -20 gives a
    // distance of 40 and ends at 20.
    const float distance = -2.0f * startX;
    // With a distance of 40 the points are 20, 20 and 40; at t = 0.5 the terms add up to 7.5 + 7.5
    // + 5 = 20, exactly halfway.
    const float p1 = distance / 2.0f, p2 = distance / 2.0f, p3 = distance;
    float t = 0.0f;
    while (engine().time().unscaledTime() < startTime + duration) {
        t += engine().time().unscaledDeltaTime() / duration;
        const float u = 1.0f - t;
        // Looked up again every frame, because the handle may be destroyed between frames.
        if ((handle = uiHandleRectTransform.Get()) == nullptr) co_return;
        handle->anchoredPosition.x =
            startX + 3.0f * u * u * t * p1 + 3.0f * u * t * t * p2 + t * t * t * p3;
        co_await engine::NextFrame{};
    }
    // Frame steps seldom bring t to exactly 1, so the end position is set outright.
    if ((handle = uiHandleRectTransform.Get()) != nullptr)
        handle->anchoredPosition.x = startX + distance;
    if (engine::Image* background = backgroundImage.Get())
        background->color = on ? backgroundActiveColor : backgroundDefaultColor;
    isRunning = false;
}

}  // namespace game
