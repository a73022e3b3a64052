#pragma once

#include <functional>
#include <string>

#include "platform/core/Component.h"
#include "platform/core/Event.h"
#include "platform/core/Handle.h"

namespace engine {
class Engine;
}

namespace game {

// What the consent provider says of this player when the mediation service has started.
enum class ConsentState { Unknown, Applies, DoesNotApply };

// A paid impression, as the mediation service reports it.
struct AdRevenue {
    std::string format;  // "INTER", "BANNER", "REWARDED", "CROSSPROMO", "MREC", "REWARDED_INTER"
    std::string network, unit, placement;
    double revenue = 0.0;  // in USD
};

// The advert side of the services facade. Offline the mediation service is local: a rewarded
// advert is a full-screen overlay on the caller's engine with a short countdown the player may
// skip, and the consent state is the "consentState" setting.
class VexloMax {
  public:
    // Told the advert's status ("succeeded", "success" or "fail"), its placement and the value
    // the caller passed.
    using ResultAction =
        std::function<void(const std::string& status, const std::string& placement, int value)>;

    // Told once the mediation service has started, with the consent state.
    static inline engine::Event<ConsentState> onSdkInitialized;
    // Every paid impression.
    static inline engine::Event<const AdRevenue&> onAdRevenuePaid;

    // The early set-up, when the services facade is created.
    static void EarlySetup();
    // Starts the mediation service; it tells `onSdkInitialized` once it has.
    static void StartMediation();
    // What the player chose; adverts shown without consent are not personalised.
    static void SetHasUserConsent(engine::Engine& engine, bool consent);
    static bool hasUserConsent() { return startUp().hasUserConsent; }
    // Starts the adverts once consent is settled; `preBidding` is whether the pre-bidding
    // service is ready.
    static void InitializeAds(engine::Engine& engine, bool preBidding);
    static bool adsInitialized() { return startUp().adsInitialized; }

    // A ready advert starts: "succeeded" at once, then "success" once it has been watched to the
    // end (a skipped one never answers again). Without a ready advert: "fail" at once.
    static void ShowRewarded(engine::Engine& engine, ResultAction result,
                             const std::string& placement, int value);
    // An advert is ready: the availability setting allows it and none is showing.
    static bool IsRewardedReady();

    // The rewarded advert asked for: the overlay that shows it (the UI's component registered as
    // kRewardedAdOverlay) takes it as it is created, and says when it closes.
    static constexpr const char* kRewardedAdOverlay = "RewardedAdOverlay";
    struct RewardedAdvert {
        ResultAction result;
        std::string placement;
        int value = 0;
        float secondsLeft = 5.0f;
    };
    static RewardedAdvert TakeRewardedAdvert(engine::Component& overlay);
    static void RewardedAdvertClosed(const engine::Component& overlay);

  private:
    // Consent and start-up, kept by the engine for as long as it runs.
    struct StartUp {
        bool hasUserConsent = false;
        bool adsInitialized = false;
        RewardedAdvert asked;
        engine::Handle<engine::Component> showing;
    };
    static StartUp& startUp();
};

}  // namespace game
