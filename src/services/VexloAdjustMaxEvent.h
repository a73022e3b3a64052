#pragma once

#include "platform/core/Component.h"
#include "platform/core/Handle.h"

namespace game {

struct AdRevenue;

// The attribution milestones of each start: the first and previous start dates, starts today,
// the retention events of days 1, 3, 5 and 7 (each once), and the rewarded adverts watched, with
// the events of their milestones.
class VexloAdjustMaxEvent : public engine::Component {
  public:
    void OnRevenuePaid(const AdRevenue& revenue);

  protected:
    void OnCreate() override;

  private:
    // Counts the start and subscribes once per run: a second component logs and stays out.
    static inline engine::Handle<VexloAdjustMaxEvent> subscribed_;
};

}  // namespace game
