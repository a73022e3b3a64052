/*
 * Counts app runs in the store and scenes in engine state, and from both decides on start whether
 * to schedule the rating popup. Pressing a star sets the rating that SubmitRating needs;
 * submitting stores HasRated, which stops later prompts, while Cancel just hides the popup.
 */
#include "ui/RatePopupHandler.h"

#include "meta/Picture.h"
#include "platform/core/Engine.h"
#include "platform/log/Log.h"
#include "platform/store/KeyValueStore.h"
#include "platform/ui/Image.h"
#include "platform/window/Links.h"
#include "services/Settings.h"

namespace game {

namespace {

constexpr float kPopupDelay = 0.3f;

bool IsPromptRun(int session) {
    return session == 2 || session == 4 || session == 8;
}

void ShowPopup(const RatePopupHandler& prompt, bool shown) {
    SetShown(prompt.popup, shown);
    SetShown(prompt.popupBack, shown);
}

}  // namespace

void RatePopupHandler::OnStart() {
    Instance = this;
    ++scenesLoadedCount();
    engine::KeyValueStore& store = engine().store();
    hasRated = store.GetInt("HasRated", 0) == 1;
    popupDisplayCount = store.GetInt("PopupDisplayCount", 0);
    // The first start in an app run raises the stored run number, from 0 to 1 on the very first
    // run; later scenes of that run read it back unchanged.
    if (!isSessionSet()) {
        sessionNumber = store.GetInt("SessionNumber", 0) + 1;
        store.SetInt("SessionNumber", sessionNumber);
        isSessionSet() = true;
    } else {
        sessionNumber = store.GetInt("SessionNumber", 0);
    }
    // The scene count passes 2 once in a run, so this schedules at most one popup per run.
    if (IsPromptRun(sessionNumber) && !hasRated && scenesLoadedCount() == 2)
        Invoke("DisplayRatePopup", kPopupDelay);
}

void RatePopupHandler::DisplayRatePopup() {
    // Clears an earlier choice, so SubmitRating does nothing until a star is pressed again.
    currentRating = 0;
    for (const engine::Handle<engine::GameObject>& star : stars)
        if (engine::Image* image = star ? star->GetComponent<engine::Image>() : nullptr)
            image->sprite = starEmptySprite;
    ShowPopup(*this, true);
    ++popupDisplayCount;
    engine().store().SetInt("PopupDisplayCount", popupDisplayCount);
}

void RatePopupHandler::StarPressed(int starIndex) {
    if (starIndex < 0 || starIndex > 4) {
        engine::Log::Error("rating star {} is not one of the five stars", starIndex);
        return;
    }
    // Index 2 gives a rating of 3 and fills stars 0, 1 and 2; the others are emptied, so a lower
    // second choice shows correctly.
    currentRating = starIndex + 1;
    for (size_t i = 0; i < stars.size(); ++i) {
        engine::Image* image = stars[i] ? stars[i]->GetComponent<engine::Image>() : nullptr;
        if (image)
            image->sprite = static_cast<int>(i) <= starIndex ? starFilledSprite : starEmptySprite;
    }
}

void RatePopupHandler::SubmitRating() {
    if (currentRating == 0) return;
    hasRated = true;
    // Stored before the store page opens, so the player counts as having rated whatever they do
    // there.
    engine().store().SetInt("HasRated", 1);
    ShowPopup(*this, false);
    engine::OpenStorePage(Settings::Get("appIdentifier"));
}

void RatePopupHandler::Cancel() {
    ShowPopup(*this, false);
}

}  // namespace game
