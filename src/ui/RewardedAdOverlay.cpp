/*
 * Builds the advert's canvas in code when created, stops the game's time and counts down in
 * OnUpdate. The countdown's end closes the advert and then pays the reward; Skip drops the
 * callback and closes. Both ways go through Close, which destroys the object, and OnDestroy gives
 * the game its time scale back. Showing and VexloMax are told of the closing on each of these
 * paths.
 */
#include "ui/RewardedAdOverlay.h"

#include <cmath>
#include <utility>

#include "platform/core/Engine.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "services/GameAnalyticsManager.h"

namespace game {

namespace {

// Over every other canvas, so the advert is what the pointer hits.
constexpr int kAdvertSortingOrder = 1000;

// Both anchors are one point, so sizeDelta is the object's full size and position is measured from
// that point.
void Place(engine::GameObject& object, glm::vec2 anchor, glm::vec2 size, glm::vec2 position) {
    auto& rect = object.AddComponent<engine::RectTransform>();
    rect.anchorMin = rect.anchorMax = anchor;
    rect.sizeDelta = size;
    rect.anchoredPosition = position;
}

// Over the whole of its parent.
void Stretch(engine::GameObject& object) {
    auto& rect = object.AddComponent<engine::RectTransform>();
    rect.anchorMin = {0, 0};
    rect.anchorMax = {1, 1};
    rect.sizeDelta = {0, 0};
}

engine::Text& Label(engine::GameObject& object, std::string text, float size) {
    auto& label = object.AddComponent<engine::Text>();
    label.text = std::move(text);
    label.fontSize = size;
    label.alignment = engine::Text::Anchor::MiddleCenter;
    label.outlineWidth = 2.0f;
    // Keeps the label from taking the pointer, so a press on the skip text reaches the button
    // behind it.
    label.raycastTarget = false;
    return label;
}

}  // namespace

void RewardedAdOverlay::OnCreate() {
    // Moves the callback, placement, value and duration out of the pending advert; the fields'
    // defaults are replaced here.
    VexloMax::RewardedAdvert advert = VexloMax::TakeRewardedAdvert(*this);
    result = std::move(advert.result);
    placement = std::move(advert.placement);
    value = advert.value;
    secondsLeft = advert.secondsLeft;
    Showing = this;
    engine::Scene& scene = gameObject().scene();
    gameObject().AddComponent<engine::Canvas>().sortingOrder = kAdvertSortingOrder;

    engine::GameObject& shade = scene.CreateObject("Shade", &gameObject());
    Stretch(shade);
    shade.AddComponent<engine::Image>().color = {0.04f, 0.05f, 0.09f, 0.96f};

    engine::GameObject& title = scene.CreateObject("Title", &gameObject());
    Place(title, {0.5f, 0.5f}, {480, 100}, {0, 120});
    Label(title, "广告", 72.0f);

    engine::GameObject& countdown = scene.CreateObject("Countdown", &gameObject());
    Place(countdown, {0.5f, 0.5f}, {480, 60}, {0, 0});
    countdownText = &Label(countdown, "", 34.0f);

    engine::GameObject& skip = scene.CreateObject("Skip Button", &gameObject());
    Place(skip, {1, 1}, {150, 72}, {-95, -56});
    auto& face = skip.AddComponent<engine::Image>();
    face.cornerRadius = 36.0f;
    auto& button = skip.AddComponent<engine::Button>();
    button.normalColor = {0.2f, 0.22f, 0.3f, 0.9f};
    button.pressedColor = {0.32f, 0.35f, 0.46f, 1.0f};
    button.onClick.AddListener(*this, [this] { Skip(); });
    engine::GameObject& skipLabel = scene.CreateObject("Label", &skip);
    Stretch(skipLabel);
    Label(skipLabel, "跳过", 32.0f);

    // The game waits behind the advert, as it would behind a store's advert player.
    pausedTimeScale_ = engine().time().timeScale();
    // Stopped after the old scale is saved, since OnDestroy restores that saved value.
    engine().time().SetTimeScale(0.0f);
}

void RewardedAdOverlay::OnUpdate() {
    // The scaled delta would be zero while time is stopped, and the countdown would not end.
    secondsLeft -= engine().time().unscaledDeltaTime();
    ShowSecondsLeft();
    if (secondsLeft > 0.0f) return;
    // Told once: the advert closes whatever the caller does with its reward.
    const VexloMax::ResultAction earned = std::exchange(result, nullptr);
    // Closed before the events and the callback, so Showing is already cleared when the caller's
    // code runs.
    Close();
    if (GameAnalyticsManager* analytics = GameAnalyticsManager::Instance.Get())
        analytics->PushAdEvent(AdAction::RewardReceived, AdType::RewardedVideo);
    // The local advert pays nothing, but is counted as every watched advert is.
    VexloMax::onAdRevenuePaid.Raise({"REWARDED", "local", "local rewarded", placement, 0.0});
    if (earned) earned("success", placement, value);
}

void RewardedAdOverlay::ShowSecondsLeft() {
    // Rounded up, so 4.2 seconds left shows 5 and 0 appears when the time is up. The clamp keeps a
    // long last frame from showing a negative number.
    if (countdownText)
        countdownText->text =
            "奖励倒计时 " +
            std::to_string(static_cast<int>(std::ceil(std::max(secondsLeft, 0.0f))));
}

void RewardedAdOverlay::Skip() {
    // The callback is dropped without being called: through it, the caller hears nothing of a
    // skipped advert.
    result = nullptr;
    Close();
}

void RewardedAdOverlay::Close() {
    // Clears the handle only if it still points here, so a newer overlay keeps its place.
    if (Showing == this) Showing = nullptr;
    VexloMax::RewardedAdvertClosed(*this);
    engine().Destroy(gameObject());
}

// Repeats Close's steps because the object can also be destroyed without Close, for example with
// its scene. After a normal close RewardedAdvertClosed therefore runs twice for the same overlay
// and must allow for that. A time scale set by others while the advert was up is overwritten here.
void RewardedAdOverlay::OnDestroy() {
    if (Showing == this) Showing = nullptr;
    VexloMax::RewardedAdvertClosed(*this);
    engine().time().SetTimeScale(pausedTimeScale_);
}

}  // namespace game
