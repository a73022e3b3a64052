#pragma once

#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/Handle.h"
#include "platform/ui/Sprite.h"

namespace game {

// Asks for a rating in the store at fixed app runs: in the second scene of the 2nd, 4th and 8th
// run, until the player has rated once. Authored disabled; the "RateApp" switch enables it.
class RatePopupHandler : public engine::Component {
  public:
    static inline engine::Handle<RatePopupHandler> Instance;
    // Per app run (the engine keeps them while it runs): whether this run has been counted, and
    // the scenes loaded with a prompt in them.
    static bool& isSessionSet() { return session().isSessionSet; }
    static int& scenesLoadedCount() { return session().scenesLoadedCount; }

    engine::Handle<engine::GameObject> popup, popupBack;
    int popupDisplayCount = 0;
    int sessionNumber = 0;
    bool hasRated = false;
    int currentRating = 0;  // 0 until a star is pressed, then 1-5
    std::vector<engine::Handle<engine::GameObject>> stars;
    engine::Sprite starFilledSprite, starEmptySprite;

    void DisplayRatePopup();
    // The star buttons pass 0-4; the stars up to the pressed one fill.
    void StarPressed(int starIndex);
    // Opens the app's store page for any rating of one star or more.
    void SubmitRating();
    void Cancel();

  protected:
    void OnStart() override;

  private:
    struct Session {
        bool isSessionSet = false;
        int scenesLoadedCount = 0;
    };
    static Session& session() { return engine::CurrentEngineState<Session>(); }
};

}  // namespace game
