#pragma once

#include "platform/core/Component.h"
#include "platform/core/Event.h"
#include "platform/core/Handle.h"
#include "services/VexloMax.h"
#include "services/VexloSettings.h"

namespace game {

// Starts the publisher services when the app opens, in their order, and lives for the whole
// run: the advert pre-bidding service (waited for up to `amazonWaitTimer`), the mediation
// service with the consent step, then attribution and analytics, and last the one remote fetch.
// Offline the pre-bidding stand-in is ready at once unless the "preBiddingAvailable" setting is
// "0".
class VexloManager : public engine::Component {
  public:
    static inline engine::Handle<VexloManager> _instance;
    // Raised once the services have started: the remote-value registry fetches then.
    static inline engine::Event<> onServicesStarted;

    float amazonWaitTimer = 6.0f;  // the longest wait for the pre-bidding service
    bool useAmazonAds = false;     // the pre-bidding service is ready
    VexloSettings settings;

    void Init();
    void FinishTracking();
    // The consent panel was answered.
    void EndGDPR(bool consent = true);
    // Opens the social network's recommendation to a friend (offline: only its events).
    void RecommendToAFriend();

  protected:
    void OnCreate() override;
    void OnStart() override;
    void OnUpdate() override;

  private:
    void OnMediationStarted(ConsentState state);
    bool waitingForPreBidding_ = false;
};

}  // namespace game
