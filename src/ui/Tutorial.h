#pragma once

#include <array>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/GameObject.h"
#include "platform/core/Handle.h"

namespace game {

class Enemy;
class Player;

// The older guide: three hints in the world (web the enemy, the jump, the hold), each slowing
// time to half while it is up.
class Tutorial : public engine::Component {
  public:
    static constexpr float kSlowTime = 0.5f;

    std::vector<engine::Handle<engine::GameObject>> targets;
    engine::Handle<engine::GameObject> _cam;
    std::array<bool, 3> _oneTime{};
    engine::Handle<Enemy> enemy, lastEnemy;
    engine::Handle<Player> _player;
    engine::Handle<engine::GameObject> objectText;

  protected:
    void OnStart() override;
    void OnUpdate() override;
    void OnDestroy() override;

  private:
    void ShowHint(size_t index, bool shown);
    // Changes the time scale only when it differs and the game is not paused.
    void SetTimeScale(float scale);

    float scale_ = 1.0f;  // the time scale this guide last asked for
};

}  // namespace game
