// The hero: win, death and revive.
#include "hero/Player.h"

#include <algorithm>
#include <climits>
#include <glm/geometric.hpp>

#include "daily/DailyChallengesHandler.h"
#include "enemies/Boss.h"
#include "enemies/EnemiesParent.h"
#include "enemies/Enemy.h"
#include "feedback/HapticFeedback.h"
#include "flow/GameManager.h"
#include "hero/HandsDynamicMovement.h"
#include "hero/PathFollower.h"
#include "platform/log/Log.h"
#include "platform/math/Smoothing.h"
#include "platform/physics/Rigidbody.h"
#include "platform/physics/SpringJoint.h"
#include "platform/store/KeyValueStore.h"
#include "props/Helicopter.h"
#include "services/Attribution.h"
#include "services/GameAnalyticsManager.h"
#include "ui/UI.h"
#include "webs/HookRope.h"

namespace game {

using engine::Log;

namespace {

// Without a manager the answer is false, so Fall applies its full consequences.
bool InFirstLevelOfFirstWorld() {
    const GameManager* manager = GameManager::Instance.Get();
    return manager && manager->world == 1 && manager->level == 1;
}

// The hands drop out of view with a body of their own.
void DropHands(engine::GameObject* hands) {
    // The check keeps a repeated call from adding a second body. Revive removes the body again.
    if (hands && !hands->GetComponent<engine::Rigidbody>())
        hands->AddComponent<engine::Rigidbody>();
}

}  // namespace

// Runs the time after the last group: the first call hands the hero over to physics through Done,
// and later ones walk it towards the helicopter until the win panel shows.
void Player::WinStep() {
    if (!oneTime7) {
        Done();
        RemoveShoot();
    }
    const UI* ui = UI::Instance.Get();
    const bool panelShown = ui && ui->winPanel && ui->winPanel->activeInHierarchy();
    if (!panelShown && helicopterPoint) {
        const glm::vec3 hero = transform().position();
        // The goal lies 3 units short of the helicopter along the hero's forward direction. The
        // hero walks at 6 units a second and stops within 9 units of that goal.
        glm::vec3 walkTo = helicopterPoint->transform().position() - 3.0f * transform().forward();
        // Keeping the hero's own height makes the walk level, so it does not lift the hero towards
        // the helicopter.
        walkTo.y = hero.y;
        if (glm::distance(hero, walkTo) > 9.0f)
            transform().SetPosition(
                engine::MoveTowards(hero, walkTo, 6.0f * engine().time().deltaTime()));
    }
    const float height = transform().position().y;
    if (height < -3.5f) Fall();
    // As a trigger the collider no longer blocks, so a hero this low keeps sinking instead of
    // resting on something.
    if (height < -1.0f && playerCollider) playerCollider->isTrigger = true;
}

// Ends path travel for good. Clearing the pointer matters because the other methods test _path
// before using it.
void Player::Done() {
    if (_path) engine().Destroy(*_path);
    _path = nullptr;
    oneTime7 = true;
    if (circleInstance) circleInstance->SetActive(true);
    RemoveShoot();
    if (playerRigidbody) {
        playerRigidbody->isKinematic = false;
        playerRigidbody->useGravity = true;
        // Gravity may now move the hero, while the frozen rotation keeps it upright.
        playerRigidbody->constraints = engine::RigidbodyConstraints::FreezeRotation;
    }
}

void Player::WinCamera() {
    if (!win) return;
    if (cameraTarget && _helicopter)
        cameraTarget->transform().SetPosition(_helicopter->transform().position());
    if (_winInTheGame) HoldAnimation();
}

// Sets the helicopter moving, makes the hero its child and ties it on with a spring. The win
// follows 1.5 seconds later through EndGame.
void Player::Helicopter() {
    if (!_helicopter) return;
    // The namespace is needed because inside Player the plain name means this method, not the
    // component.
    if (game::Helicopter* helicopter = _helicopter->GetComponent<game::Helicopter>())
        helicopter->move = true;
    gameObject().SetParent(_helicopter.Get());
    HoldAnimation();
    engine::SpringJoint& joint = gameObject().AddComponent<engine::SpringJoint>();
    if (playerRigidbody) AddPhysics(joint, *playerRigidbody);
    Invoke("EndGame", 1.5f);
}

// The body must stop being kinematic, since forces such as the spring's do not move a kinematic
// one. Free rotation lets the hero swing; the distances of 0.005 to 0.01 keep it close to the pin.
void Player::AddPhysics(engine::SpringJoint& joint, engine::Rigidbody& rb) {
    rb.isKinematic = false;
    rb.useGravity = true;
    rb.constraints = engine::RigidbodyConstraints::None;
    joint.PinTo(helicopterPoint ? helicopterPoint->GetComponent<engine::Rigidbody>() : nullptr,
                {.minDistance = 0.005f,
                 .maxDistance = 0.01f,
                 .spring = 70.0f,
                 .damper = 7.0f,
                 .massScale = 4.5f});
}

void Player::EndGame() {
    RemoveShoot();
    RealWin();
}

// Shows the win panels, then counts and reports the win. Revive and EndGame can both lead here, so
// levelWon_ makes later calls do nothing.
void Player::RealWin() {
    // Several things may end a level in the same run of frames (a last civilian saved, another
    // lost): it is won once.
    if (levelWon_) return;
    levelWon_ = true;
    UI* ui = UI::Instance.Get();
    if (ui) {
        for (const auto& panel : {ui->HandCamera, ui->winPanel})
            if (panel) panel->SetActive(true);
        for (const auto& panel : {ui->gameplayPanel, ui->startPanel})
            if (panel) panel->SetActive(false);
    }
    const GameManager* manager = GameManager::Instance.Get();
    Log::Info("Send win event {}1", manager ? manager->levelNum : 0);
    // Without an analytics manager this returns before the count, so neither the stored total nor
    // the daily challenges change.
    if (sendEvent || !GameAnalyticsManager::Instance) return;
    sendEvent = true;
    engine::KeyValueStore& store = engine().store();
    // Read from the store, so any int may arrive: the count stops at the largest.
    const int completed = std::min(store.GetInt("LevelsCompleted", 0), INT_MAX - 1) + 1;
    store.SetInt("LevelsCompleted", completed);
    // Equality sends each milestone at the win that reaches it: the tenth sends
    // levelsCompleted10Token, the eleventh sends nothing.
    for (const int milestone : {5, 10, 15, 20, 30, 40}) {
        if (completed == milestone)
            Attribution::TrackEvent(engine(),
                                    "levelsCompleted" + std::to_string(milestone) + "Token");
    }
    if (manager) GameAnalyticsManager::AddProgression({1, manager->LevelName()});
    GameAnalyticsManager::Instance->FireAllEvents();
    ReportWinToDailyChallenges();
}

void Player::ReportWinToDailyChallenges() const {
    DailyChallengesHandler::Report(DailyChallengeType::Level, 1);
    if (!shotMissed) DailyChallengesHandler::Report(DailyChallengeType::FinishWithoutMissing, 1);
    const UI* hud = UI::Instance.Get();
    const auto enemies = engine().FindObjectsOfType<Enemy>().size();
    // Testing for enemies first avoids a division by zero. The share must be above 0.6: 7
    // headshots for 10 enemies count, 6 do not.
    if (hud && enemies > 0 &&
        static_cast<float>(hud->headshot) / static_cast<float>(enemies) > 0.6f)
        DailyChallengesHandler::Report(DailyChallengeType::FinishWith3Stars, 1);
}

// A hit costs 2, so a heath of 4 survives one and ends at the second. Hits are ignored while
// _revive is set, and a hero already dead does not die again.
void Player::KillMe() {
    if (_revive) return;
    heath -= 2;
    if (heath > 0 || die) return;
    RemoveShoot();
    DropObject();
    DropHands(hands.Get());
    if (anim) anim->applyRootMotion = false;
    die = true;
    if (GameManager* manager = GameManager::Instance.Get()) manager->GameOver();
    for (HookRope* rope : engine().FindObjectsOfType<HookRope>())
        engine().Destroy(rope->gameObject());
}

// Starts a fall whose outcome GameOver decides two seconds later. In the first level of the first
// world there is only the haptic, and the hero keeps its path and physics.
void Player::Fall() {
    // Past this return fast is false, so the assignments from it below halt the path and clear
    // _back.
    if (fast) return;
    if (!InFirstLevelOfFirstWorld()) {
        if (playerRigidbody) {
            playerRigidbody->isKinematic = false;
            playerRigidbody->useGravity = true;
            playerRigidbody->constraints = engine::RigidbodyConstraints::None;
        }
        if (_path) _path->stope = fast;
        _fall = true;
        Invoke("GameOver", 2.0f);
    }
    _back = fast;
    HapticFeedback::Play(HapticType::HeavyImpact);
}

// Runs after Fall's delay, so it checks again whether the fall still counts. Clearing _fall makes
// a second queued call return early.
void Player::GameOver() {
    Log::Info("GAME OVER");
    const UI* ui = UI::Instance.Get();
    const bool panelShown = ui && ui->winPanel && ui->winPanel->activeInHierarchy();
    if (_winInTheGame || !_fall || panelShown) return;
    _fall = false;
    HapticFeedback::Play(HapticType::HeavyImpact);
    // fast is read now, not when the fall began: a web caught within the two seconds saves the
    // hero.
    if (!_back && !fast) {
        die = true;
        if (GameManager* manager = GameManager::Instance.Get()) manager->GameOver();
        DropHands(hands.Get());
        return;
    }
    // A web caught the hero: it hangs where it is and the path carries it on.
    if (playerRigidbody) playerRigidbody->constraints = engine::RigidbodyConstraints::FreezeAll;
    if (_path) _path->stope = true;
}

// Undoes the death and then goes on by situation: in a jump or after a win the path resumes,
// otherwise the current group is killed so that the hero does not face it again.
void Player::Revive() {
    _revive = true;
    Invoke("RemoveRevive", 0.5f);
    if (GameManager* manager = GameManager::Instance.Get()) manager->Revive();
    die = false;
    if (hands) {
        // The body has to go before the hands return to their place, or gravity would pull them
        // away again.
        if (engine::Rigidbody* body = hands->GetComponent<engine::Rigidbody>())
            engine().Destroy(*body);
        hands->transform().SetLocalPosition(_handPoint);
    }
    if (handsDynamicMovement) handsDynamicMovement->revive();
    // A hero who died before a stop arrives here with jump set, because ForceStop sets it for the
    // dead.
    if (jump || win) {
        Log::Info("Revive Jump or win");
        if (playerRigidbody) playerRigidbody->constraints = engine::RigidbodyConstraints::FreezeAll;
        if (_path) _path->stope = true;
        hasRevivedFromJump = true;
        _endJump = true;
    } else {
        Log::Info("Revive not jump and not win");
        if (engine::GameObject* group = CurrentGroup()) {
            if (EnemiesParent* parent = group->GetComponent<EnemiesParent>()) parent->kill = true;
            // A boss does not die with its group's order: it is killed itself.
            for (Boss* boss : group->GetComponentsInChildren<Boss>())
                boss->KillMe();
        }
    }
    if (win) {
        Log::Info("Revive Win");
        // Repeating this is harmless to the totals: levelWon_ lets a level be won once.
        RealWin();
        AutoShoot();
    }
}

}  // namespace game
