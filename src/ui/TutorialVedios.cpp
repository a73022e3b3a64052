/*
 * Drives the clip panel and a pointing hand from one counter, _enemiesNum, the number of enemies
 * dealt with in list order. Each update raises the counter through Advance, which sets _object and
 * _crane, and PlaceHand turns these into a position. show and Close also change the two flags at
 * certain counts, so opening or closing the panel moves the hand on.
 */
#include "ui/TutorialVedios.h"

#include "enemies/Enemy.h"
#include "flow/GameManager.h"
#include "hero/Player.h"
#include "meta/HandLook.h"
#include "meta/Picture.h"
#include "meta/SkinLocks.h"
#include "meta/SkinMaterial.h"
#include "platform/core/Engine.h"
#include "platform/input/Pointer.h"
#include "platform/render/Camera.h"
#include "platform/store/KeyValueStore.h"

namespace game {

namespace {

constexpr float kHoldTextDelay = 2.0f;

}  // namespace

bool TutorialVedios::PanelShowing() {
    const TutorialVedios* guide = Instance.Get();
    return guide && guide->videoPanel && guide->videoPanel->activeInHierarchy();
}

bool TutorialVedios::BlocksShots() {
    const TutorialVedios* guide = Instance.Get();
    return PanelShowing() ||
           (guide && guide->closedOnFrame_ == guide->engine().time().frameCount());
}

void TutorialVedios::OnCreate() {
    Instance = this;
    SetShown(videoPanel, false);
    SetShown(clipStage, false);
    if (engine::GameObject* hand = engine().FindWithTag("hand")) _hand = hand;
    if (engine::Camera* camera = engine::Camera::Main(engine())) _cam = &camera->gameObject();
    if (engine::VideoPlayer* player = videoPlayer.Get()) {
        player->Play();
        player->SetFrame(0);
        player->Stop();
    }
    SetShown(holdtext, false);
}

void TutorialVedios::OnUpdate() {
    if (!enemies.empty()) {
        const Enemy* first = enemies.front().Get();
        if (!first) return;
        // The first enemy is counted here once it is stuck, with _oneTime preventing a second
        // count. The counter goes from 0 to 1, and Advance in the same frame already looks at
        // enemies[1].
        if (first->stuck && !_oneTime) {
            _oneTime = true;
            ++_enemiesNum;
        }
    }
    // Runs once, and before Advance, so the delay starts on the frame after the fifth enemy is
    // counted.
    if (_enemiesNum == 5 && !_oneTime2) {
        _oneTime2 = true;
        if (holdtext) Invoke("ShowText", kHoldTextDelay);
    }
    if (_hand && _cam) _hand->transform().SetRotation(_cam->transform().rotation());
    // Keeps the index in Advance within the list. Advance may then raise the counter to the list's
    // size, which is why PlaceHand checks it again.
    if (_enemiesNum < static_cast<int>(enemies.size())) {
        Advance();
        PlaceHand();
    }
    const GameManager* manager = GameManager::Instance.Get();
    if (manager && manager->start && !_start) {
        _start = true;
        if (engine::VideoPlayer* player = videoPlayer.Get()) player->SetFrame(0);
    }
}

void TutorialVedios::Advance() {
    const Enemy* current = enemies[_enemiesNum].Get();
    // An enemy already gone counts as dealt with.
    if (current && !current->stuck && !current->killed) return;
    // The cases see the raised counter: when enemies[1] gets stuck at count 1, case 2 runs and the
    // crane takes the hand. At most one enemy is counted per call.
    switch (++_enemiesNum) {
        case 2:
            _crane = true;
            break;
        case 3:
        case 5:
            // From index 0, count 3 selects handPoint[1], count 4 keeps it, and count 5 selects
            // handPoint[2].
            ++_handPointsNum;
            _object = true;
            break;
        case 4:
            _crane = false;
            _object = true;
            break;
        case 6:
            SetShown(holdtext, false);
            break;
        default:
            break;
    }
}

void TutorialVedios::PlaceHand() {
    if (!_hand || !_cam) return;
    const glm::vec3 towardCamera = -_cam->transform().forward();
    const engine::GameObject* at = nullptr;
    if (_object) {
        if (_handPointsNum < static_cast<int>(handPoint.size()))
            at = handPoint[_handPointsNum].Get();
        // A press while the hand is visible ends the object stage. The position for this frame is
        // already chosen, so the hand leaves for the enemy on the next one.
        if (_hand->activeInHierarchy() && engine().pointer().pressedThisFrame()) _object = false;
    } else if (_enemiesNum == 1) {
        const Enemy* second = enemies.size() > 1 ? enemies[1].Get() : nullptr;
        const engine::GameObject* head = second ? second->head.Get() : nullptr;
        at = head && head->childCount() > 0 ? head->child(0) : nullptr;
    } else if (_enemiesNum < static_cast<int>(enemies.size()) && enemies[_enemiesNum]) {
        at = enemies[_enemiesNum]->head.Get();
    }
    // The crane comes last because it overrides both the object and the enemy targets. With no
    // target at all, the hand keeps its position.
    if (_crane)
        if (const Player* player = Player::Instance.Get()) at = player->cameraTarget.Get();
    if (at) _hand->transform().SetPosition(at->transform().position() + towardCamera);
}

void TutorialVedios::show() {
    SetShown(videoPanel, true);
    SetShown(clipStage, true);
    // The clip's hand wears the player's skin.
    SkinMaterial* looks = SkinMaterial::Instance.Get();
    HandLook* hand = clipStage ? clipStage->GetComponentInChildren<HandLook>() : nullptr;
    if (looks && hand) looks->SkinsMaterial(SkinLocks::Selected(engine().store()), *hand, true);
    if (engine::VideoPlayer* player = videoPlayer.Get()) {
        player->SetFrame(0);
        player->Play();
    }
    // The first opening at count 1 sends the hand to the object point; _test keeps later openings
    // from doing so again.
    if (_enemiesNum == 1 && !_test) {
        _test = true;
        _object = true;
        _crane = false;
    }
}

void TutorialVedios::Close() {
    // Must be read before the panel is hidden. Closing a panel that is not open leaves the stamp
    // alone and so blocks no shot.
    if (PanelShowing()) closedOnFrame_ = engine().time().frameCount();
    SetShown(videoPanel, false);
    SetShown(clipStage, false);
    if (engine::VideoPlayer* player = videoPlayer.Get()) player->Stop();
    if (_enemiesNum == 2) {
        _object = true;
        _crane = false;
        SetShown(_hand, true);
    }
}

void TutorialVedios::ShowText() {
    SetShown(holdtext, true);
    // Ends the object stage, so the hand returns to the current enemy.
    _object = false;
}

}  // namespace game
