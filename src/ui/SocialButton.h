#pragma once

#include "platform/core/Component.h"

namespace game {

// The menu's buttons to the publisher's pages on the social networks.
class SocialButton : public engine::Component {
  public:
    void LinkInsta();
    void LinkTwitter();
};

}  // namespace game
