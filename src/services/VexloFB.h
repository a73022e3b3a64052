#pragma once

namespace game {

// The social network side of the publisher services: the publisher's pages, whose addresses are
// the settings "instagramPage" and "twitterPage" (https addresses); unset, nothing opens.
class VexloFB {
  public:
    static void LinkToInstagram();
    static void LinkToTwitter();
};

}  // namespace game
