/*
 * Both links share one path: the setting is looked up by name, an empty address is logged and
 * dropped, and a page that is set goes to the platform's link opener.
 */
#include "services/VexloFB.h"

#include <string>
#include <string_view>

#include "platform/log/Log.h"
#include "platform/window/Links.h"
#include "services/Settings.h"

namespace game {

namespace {

void OpenPage(std::string_view setting) {
    const std::string page = Settings::Get(setting);
    if (page.empty()) {
        engine::Log::Warning("publisher page {} is not set", setting);
        return;
    }
    engine::OpenLink(page);
}

}  // namespace

void VexloFB::LinkToInstagram() {
    OpenPage("instagramPage");
}
void VexloFB::LinkToTwitter() {
    OpenPage("twitterPage");
}

}  // namespace game
