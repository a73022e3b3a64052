#pragma once

#include "platform/core/Component.h"
#include "platform/core/Event.h"
#include "platform/core/Handle.h"

namespace game {

// Starts the publisher services when the app opens, in their order, and lives for the whole
// run. Offline, the advert pre-bidding service answers at once that it has nothing, and the
// remote values come from their defaults and the values seeded for this run.
class VexloManager : public engine::Component {
  public:
    static inline engine::Handle<VexloManager> _instance;
    // Raised once the services have started: the remote-value registry fetches then.
    static inline engine::Event<> onServicesStarted;

    float amazonWaitTimer = 6.0f;  // the longest wait for the pre-bidding service
    bool useAmazonAds = false;     // the pre-bidding service is ready

  protected:
    void OnCreate() override;
    void OnStart() override;
};

}  // namespace game
