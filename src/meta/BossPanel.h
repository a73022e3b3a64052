#pragma once

#include <vector>

#include "meta/Picture.h"
#include "platform/core/Color.h"
#include "platform/core/Component.h"
#include "platform/core/Handle.h"
#include "platform/ui/Image.h"

namespace game {

// The HUD's row of boss icons: black for the bosses still to come, white with their mark for
// those beaten, the one just beaten in its own colour.
class BossPanel : public engine::Component {
  public:
    static inline engine::Handle<BossPanel> Instance;

    std::vector<engine::Handle<engine::Image>> bossIcons;  // child 0 of each is its mark
    std::vector<Picture> bosses;
    engine::Color bossColor{0.95f, 0.75f, 0.2f, 1.0f};
    int _nextBoss = -1;

    // A boss beaten: shows the panel with that boss's icon lit. A boss beyond the icons changes
    // nothing.
    void Show(int boss);

  protected:
    void OnCreate() override { Instance = this; }
    void OnStart() override;
    void OnUpdate() override;
};

}  // namespace game
