#pragma once

#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Engine.h"
#include "platform/core/Handle.h"
#include "services/LevelProgression.h"

namespace game {

// Advert event codes: what happened to an advert, and its type.
enum class AdAction { Clicked = 1, Shown = 2, FailedToShow = 3, RewardReceived = 4 };
enum class AdType { RewardedVideo = 2 };

// Queues level progression records from anywhere and sends them in order, every half second
// of unscaled time, while the one live manager runs; forwards design and advert events at once.
class GameAnalyticsManager : public engine::Component {
  public:
    static inline engine::Handle<GameAnalyticsManager> Instance;
    // Outlives scenes (the engine keeps it for as long as it runs): records queued before the
    // manager exists are sent by its first flush.
    static std::vector<LevelProgression>& v_LevelsProgressions() {
        return engine::CurrentEngineState<std::vector<LevelProgression>>();
    }

    std::string startTheGameEvent = "startTheGame";
    std::string CompletedEvent = "Completed";
    std::string FaildEvent = "Faild";
    std::string PlayeLevelEvent = "finishedLevel";
    float Check_UnSended_Events_rateTime = 0.5f;
    float time = 0.0f;

    static void AddProgression(LevelProgression progression);
    void FireAllEvents();
    // A design event ("Fight State : Shoot Armor"), sent at once, with a value as text (empty
    // for none) or as a number; kept in `designEvents` too.
    void PushDesigneEvent(const std::string& DesigneEvent, std::string_view value = {});
    void PushDesigneEvent(const std::string& DesigneEvent, float DesigneValue);
    // The same through the live manager; without one (a scene that has none) nothing is sent.
    static void SendDesignEvent(const std::string& DesigneEvent);

    std::vector<std::string> designEvents;
    // An advert event, sent at once; kept in `adEvents` too.
    void PushAdEvent(AdAction action, AdType type);
    std::vector<std::pair<AdAction, AdType>> adEvents;

    // The social app event sent half a second after the first frame.
    void LogStartTheGame();

  protected:
    void OnCreate() override;
    void OnStart() override;
    void OnUpdate() override;
};

}  // namespace game
