/*
 * Turns each paid impression raised by the mediation side into two analytics events that carry the
 * same fields. One component holds the subscription, so a second copy in a scene does not double
 * the count.
 */
#include "services/VexloFirebaseMaxEvent.h"

#include <fmt/format.h>

#include "platform/log/Log.h"
#include "services/VexloAnalytics.h"
#include "services/VexloMax.h"

namespace game {

void VexloFirebaseMaxEvent::OnCreate() {
    if (subscribed_) {
        engine::Log::Info("Ignoring duplicate firebase max subscription");
        return;
    }
    subscribed_ = this;
    // The callback reaches the component through a handle and tests it first, so revenue that
    // arrives when the handle is empty is ignored.
    engine::Handle<VexloFirebaseMaxEvent> self = this;
    VexloMax::onAdRevenuePaid.Subscribe(*this, [self](const AdRevenue& revenue) {
        if (self) self->OnRevenuePaid(revenue);
    });
}

void VexloFirebaseMaxEvent::OnRevenuePaid(const AdRevenue& revenue) {
    // The fields are text, and "{}" writes the shortest decimal that reads back as the same
    // double: 0.0125 becomes "0.0125".
    const VexloAnalytics::Fields parameters = {{"ad_platform", "mediation"},
                                               {"ad_source", revenue.network},
                                               {"ad_unit_name", revenue.unit},
                                               {"ad_format", revenue.format},
                                               {"currency", "USD"},
                                               {"value", fmt::format("{}", revenue.revenue)}};
    for (const char* event : {"custom_ad_impression", "ad_impression"})
        VexloAnalytics::NewServiceEvent(engine(), "analytics", event, parameters);
}

}  // namespace game
