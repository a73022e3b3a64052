#pragma once

#include "platform/core/Component.h"
#include "platform/core/Handle.h"

namespace game {

struct AdRevenue;

// Logs every paid impression to the analytics service, as "custom_ad_impression" and
// "ad_impression".
class VexloFirebaseMaxEvent : public engine::Component {
  public:
    void OnRevenuePaid(const AdRevenue& revenue);

  protected:
    void OnCreate() override;

  private:
    static inline engine::Handle<VexloFirebaseMaxEvent> subscribed_;
};

}  // namespace game
