#pragma once

#include <string>

#include "platform/core/Component.h"

namespace game {

// The offer after a won boss level: a rewarded advert opens a special world of boss fights,
// after which the player comes back to the next world.
class RewardBosses : public engine::Component {
  public:
    // A scene the build lacks is refused before any advert, so no progress is written for it.
    void PlaySpecialWorld(const std::string& playSceneName);
    // The offer turned down: it gives way to the row of bosses beaten, this world's lit.
    void Continue();
};

}  // namespace game
