/*
 * Each handler calls its network's link function first, then reports a design event named after
 * the button; no state is kept.
 */
#include "ui/SocialButton.h"

#include "platform/core/Engine.h"
#include "services/VexloAnalytics.h"
#include "services/VexloFB.h"

namespace game {

void SocialButton::LinkInsta() {
    VexloFB::LinkToInstagram();
    VexloAnalytics::NewDesignEvent(engine(), "InstagramButton");
}

void SocialButton::LinkTwitter() {
    VexloFB::LinkToTwitter();
    VexloAnalytics::NewDesignEvent(engine(), "TwitterButton");
}

}  // namespace game
