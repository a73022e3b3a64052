/*
 * Polls the game state each frame and moves through three hints, with _oneTime latching the
 * finished steps so that they do not come back. OnStart hides every hint and clears the latches;
 * OnUpdate shows, hides and turns the hints to the camera.
 */
#include "ui/Tutorial.h"

#include "enemies/Enemy.h"
#include "flow/GameManager.h"
#include "hero/Player.h"
#include "meta/Picture.h"
#include "platform/core/Engine.h"
#include "platform/render/Camera.h"

namespace game {

void Tutorial::OnStart() {
    _player = Player::Instance;
    if (engine::Camera* camera = engine::Camera::Main(engine())) _cam = &camera->gameObject();
    for (const engine::Handle<engine::GameObject>& hint : targets)
        SetShown(hint, false);
    _oneTime = {};
}

void Tutorial::OnUpdate() {
    if (lastEnemy && lastEnemy->killed) SetShown(objectText, false);
    const GameManager* manager = GameManager::Instance.Get();
    if (!_oneTime[0] && manager && manager->start) {
        _oneTime[0] = true;
        ShowHint(0, true);
        SetTimeScale(kSlowTime);
    }
    // This runs on every frame while the killed enemy still exists, so it must stay ahead of the
    // jump step, whose half speed then wins.
    if (enemy && enemy->killed) {
        ShowHint(0, false);
        SetTimeScale(1.0f);
    }
    if (const Player* player = _player.Get()) {
        if (player->jump && !_oneTime[1]) {
            ShowHint(1, true);
            SetTimeScale(kSlowTime);
        }
        if (player->fast && !_oneTime[1]) {
            ShowHint(1, false);
            _oneTime[1] = true;
            SetTimeScale(1.0f);
        }
        if (_oneTime[1] && !_oneTime[2] && !player->jump) ShowHint(2, true);
        if (player->hold && _oneTime[1] && !_oneTime[2]) {
            _oneTime[2] = true;
            ShowHint(2, false);
            SetTimeScale(1.0f);
        }
    }
    if (!_cam) return;
    const glm::quat facing = _cam->transform().rotation();
    for (const engine::Handle<engine::GameObject>& hint : targets)
        if (hint) hint->transform().SetRotation(facing);
}

void Tutorial::OnDestroy() {
    SetTimeScale(1.0f);
}

void Tutorial::ShowHint(size_t index, bool shown) {
    if (index < targets.size()) SetShown(targets[index], shown);
}

void Tutorial::SetTimeScale(float scale) {
    engine::Time& time = engine().time();
    // A request made at scale zero is dropped without touching scale_, so the same request can
    // still take effect later.
    if (scale == scale_ || time.timeScale() == 0.0f) return;
    scale_ = scale;
    time.SetTimeScale(scale);
}

}  // namespace game
