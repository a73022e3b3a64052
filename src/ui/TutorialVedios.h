#pragma once

#include <vector>

#include "platform/animation/VideoPlayer.h"
#include "platform/core/Component.h"
#include "platform/core/GameObject.h"
#include "platform/core/Handle.h"

namespace game {

class Enemy;

// The guide with a clip: a panel plays a short clip of the move to make, and the pointing hand
// then follows the teaching order, enemy by enemy, with the crane and the objects in between.
// The hero does not shoot while the panel is open.
class TutorialVedios : public engine::Component {
  public:
    static inline engine::Handle<TutorialVedios> Instance;

    engine::Handle<engine::GameObject> videoPanel;
    bool _start = false;
    engine::Handle<engine::VideoPlayer> videoPlayer;
    // The clip's staged scene, out of sight, whose camera draws into the panel's picture: in the
    // world only while the panel shows.
    engine::Handle<engine::GameObject> clipStage;
    engine::Handle<engine::GameObject> _hand;
    std::vector<engine::Handle<Enemy>> enemies;
    std::vector<engine::Handle<engine::GameObject>> handPoint;
    int _handPointsNum = 0;
    int _enemiesNum = 0;
    engine::Handle<engine::GameObject> _cam;
    bool _object = false;
    bool _crane = false;
    bool _oneTime = false;
    bool _test = false;
    engine::Handle<engine::GameObject> holdtext;
    engine::Handle<engine::GameObject> tutText;
    bool _oneTime2 = false;

    // Opens the panel and plays its clip from the first frame.
    void show();
    // The panel's close control: the clip stops and the panel goes.
    void Close();
    void ShowText();
    // Whether a clip guide's panel is open now.
    static bool PanelShowing();
    // Whether the hero may not shoot: the panel is open, or was closed this frame, so the tap on
    // its close control fires nothing as it lifts.
    static bool BlocksShots();

  protected:
    void OnCreate() override;
    void OnUpdate() override;

  private:
    void Advance();
    void PlaceHand();

    long closedOnFrame_ = -1;
};

}  // namespace game
