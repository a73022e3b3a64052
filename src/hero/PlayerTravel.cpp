// The hero: travel along the path, stops, jumps and the camera.
#include "hero/Player.h"

#include <algorithm>
#include <glm/geometric.hpp>

#include "enemies/Boss.h"
#include "enemies/EnemiesParent.h"
#include "enemies/Enemy.h"
#include "feedback/HapticFeedback.h"
#include "flow/GameManager.h"
#include "hero/ColliderSector.h"
#include "hero/GameFeel.h"
#include "hero/HandAnimationManager.h"
#include "hero/HandsDynamicMovement.h"
#include "hero/PathFollower.h"
#include "platform/core/Engine.h"
#include "platform/math/Interpolation.h"
#include "platform/math/Smoothing.h"
#include "ui/TutorialVedios.h"
#include "webs/WebRope.h"

namespace game {

// Yields nullptr for an empty slot as well as for an index outside the list, which is the state
// after the last group is beaten, so callers must test the result.
engine::GameObject* Player::CurrentGroup() const {
    return enemyNumber >= 0 && enemyNumber < static_cast<int>(enemies.size())
               ? enemies[enemyNumber].Get()
               : nullptr;
}

void Player::StartGroup(engine::GameObject& group) {
    if (EnemiesParent* parent = group.GetComponent<EnemiesParent>()) parent->StarRunning();
}

// Leaves a finished group: its object is hidden, the index moves on and the path runs again. A
// true stope means the path is moving, which is how StartJumping2 reads it; ForceStop and StopJump
// set it to false.
void Player::NextPlace(engine::GameObject& parent) {
    parent.SetActive(false);
    // A leftover countdown would make FindClosestEnemy keep returning the old group's point.
    nextEnemy = 0.0f;
    ++enemyNumber;
    if (_path) _path->stope = true;
    _endJump = true;
    Drop();
    RemoveShoot();
    // With three groups, the step from index 2 to 3 sets win. From then on CurrentGroup gives
    // nullptr and Movement returns at once.
    if (enemyNumber >= static_cast<int>(enemies.size())) win = true;
    RestPose();
    _startjumping = false;
}

// Reaching a "JustStop" trigger halts the path and clears both shooting poses. The trigger is
// destroyed afterwards, so it works once.
void Player::OnTriggerEnter(engine::Collider& other) {
    engine::GameObject& trigger = other.gameObject();
    if (!trigger.CompareTag("JustStop")) return;
    if (_path) _path->stope = false;
    if (handAnimationManager) {
        handAnimationManager->LeftShoot = false;
        handAnimationManager->RightShoot = false;
    } else {
        SetAnimatorBool("Right", false);
        SetAnimatorBool("Left", false);
    }
    RemoveShoot();
    engine().Destroy(trigger);
}

// Settles the hero at a stop: lets go of the rope, starts the waiting group, halts the path and
// resets the jump state. A dead hero gets the same clean-up, but no group is started and the web
// targets do not advance.
void Player::ForceStop() {
    if (_webRope) _webRope->FadeOut();
    _webRope = nullptr;
    const bool alive = !die;
    if (alive && enemyNumber < static_cast<int>(enemies.size())) {
        engine::GameObject* group = CurrentGroup();
        if (!group) {
            // A slot left empty by the stop numbers: the group found at that index stands in.
            const auto groups = engine().FindObjectsOfType<EnemiesParent>(true);
            if (enemyNumber < static_cast<int>(groups.size()))
                group = &groups[enemyNumber]->gameObject();
        }
        if (group) StartGroup(*group);
    }
    RemoveShoot();
    if (_path) _path->stope = false;
    if (circleInstance) circleInstance->SetActive(false);
    RestPose();
    isJumping = false;
    // This has to run before jump is cleared below, because only a stop that ends a jump shows the
    // effect.
    if (jump && vfxPoint) {
        if (engine::GameObject* effect = Spawn(vfx, vfxPoint->transform().position())) {
            effect->transform().SetLocalScale(glm::vec3(0.3f));
            engine().Destroy(*effect, 2.0f);
        }
    }
    jump = _endJump = fast = oneTime9 = false;
    // The next jump starts at the first anchor of the next web target: child 2 of entry 0 becomes
    // child 0 of entry 1.
    if (alive) {
        _whatChild = 0;
        ++_whatCrane;
    }
    oneTime6 = _dontShoot = oneTime2 = false;
    // Revive tests jump: keeping it set for a dead hero makes the revive resume the path instead
    // of killing the current group.
    if (!alive) jump = true;
    // Speed lifts this to at least 4 on its next call without fast, so one jump's speed does not
    // carry over into the next.
    _currentSpeed = 0.0f;
}

// Only the first sector of the list is considered, even when several were entered together. "P"
// starts a jump and "S" halts the path.
void Player::OnPathColliderSectorEnter(const std::vector<ColliderSector*>& collidedSectors) {
    if (collidedSectors.empty() || !collidedSectors.front()->enabled) return;
    ColliderSector& sector = *collidedSectors.front();
    if (sector.Tag == "P") {
        StartJumping();
    } else if (sector.Tag == "S") {
        sector.Tag = "R";
        StopJump();
        if (TutorialVedios* guide = TutorialVedios::Instance.Get()) guide->show();
    }
    // Disabling the sector makes it single use, whatever its tag; the check at the top then
    // ignores it.
    sector.enabled = false;
}

void Player::StartJumping() {
    isJumping = true;
    jump = true;
    // Each jump lets go of its swing at the top of its own arc, wherever on the path it starts.
    _takeOffHeight = transform().position().y;
    // Both latches must be open again, or Movement would not release the rope at the top of this
    // jump.
    oneTime4 = oneTime5 = false;
    // The first jump skips this clean-up. Movement ends that exemption once the hero is less than
    // 1 above the ground line.
    if (!_firstJump) {
        RemoveShoot();
        Drop();
    }
    if (circleInstance) circleInstance->SetActive(true);
}

// Starts a jump only while the path is moving and no jump, win or pending start is in the way.
// Without a path the hero counts as not moving, so the request is ignored.
void Player::StartJumping2() {
    const bool moving = _path && _path->stope;
    if (isJumping || jump || !moving || win || _startjumping) return;
    StartJumping();
}

// Halts the path only; the jump flags and the rope are left to ForceStop.
void Player::StopJump() {
    if (_path) _path->stope = false;
}

// Sets the path's speed for this frame and watches the height during a jump. On later jumps it
// releases the rope at the top of the arc and starts a fall below the ground line; the first jump
// has neither.
void Player::Movement() {
    if (!_path || enemyNumber >= static_cast<int>(enemies.size())) return;
    if (!jump) {
        // Until the first jump is over, the path keeps whatever speed it already has.
        if (!_firstJump) _path->speed = _originalPlayerSpeed;
        return;
    }
    _path->speed = Speed(fast);
    // Heights are measured from where the hero stood at set-up: the path's ground line.
    const float height = transform().position().y - _path->originalHight;
    if (!_firstJump) {
        // A take-off at height 3 releases the rope once the hero is above 5. The two latches keep
        // this from repeating every frame while the hero stays up there.
        if (transform().position().y - _takeOffHeight > 2.0f && !oneTime4 && !oneTime5) {
            // The top of the swing's arc: the rope lets go.
            oneTime4 = oneTime5 = true;
            fast = oneTime9 = oneTime6 = false;
            _dontShoot = true;
            RestPose();
            RemoveShoot();
            if (_webRope) _webRope->FadeOut();
            _webRope = nullptr;
        }
        // Below the ground line the hero falls; a jump that starts on it has not fallen.
        if (height < 0.0f && !oneTime6) {
            Fall();
            oneTime4 = oneTime5 = false;
            oneTime6 = true;
        }
    }
    // Cleared after the checks above, so the release and fall rules apply from the next call on.
    if (height < 1.0f) _firstJump = false;
}

// Changes _currentSpeed on each call, so calling it twice in a frame would accelerate twice. With
// acceleration 2 and a frame of 0.1 seconds, fast adds 0.2, while slowing down takes off 1.0.
float Player::Speed(bool isFast) {
    const float deltaTime = engine().time().deltaTime();
    if (isFast) {
        _currentSpeed += acceleration * deltaTime;
    } else if (_currentSpeed > 4.0f) {
        // The floor stops an overshoot: 4.5 less 1.0 gives 4, not 3.5.
        _currentSpeed = std::max(4.0f, _currentSpeed - 5.0f * acceleration * deltaTime);
    } else {
        _currentSpeed = 4.0f;
    }
    return _currentSpeed;
}

// Before the win this speeds the hero up and moves on to the next anchor; after the win it boards
// the helicopter instead. Shooting is blocked in both cases.
void Player::Fast() {
    HapticFeedback::PlayImproved(HapticType::LightImpact);
    if (win) {
        if (handAnimationManager) {
            handAnimationManager->stoped = true;
            handAnimationManager->Hold = true;
        } else {
            SetAnimatorBool("Jump", true);
        }
        Helicopter();
    } else {
        fast = true;
        if (handAnimationManager) {
            handAnimationManager->Hold = true;
        } else {
            SetAnimatorBool("Jump", true);
        }
        // CameraLookAt aims at the child with this index. Past the last child it turns back to the
        // enemies.
        ++_whatChild;
    }
    _dontShoot = true;
}

// Covers 2 * objectSpeed units a second and stops on the target without passing it.
void Player::Moving(engine::Transform& current, const glm::vec3& target) {
    current.SetPosition(engine::MoveTowards(current.position(), target,
                                            2.0f * objectSpeed * engine().time().deltaTime()));
}

// Puts the camera at the hero, hangs the hands on it and aims it at the enemies. The order
// matters: the target is placed before the camera turns to it, and the hands become children
// before their local pose is set, since that pose is relative to the camera.
void Player::SetupCamera() {
    if (!_cam) return;
    engine::Transform& camera = _cam->transform();
    if (cameraTarget) {
        // Detached so that the aim point no longer moves with a parent; CameraLookAt steers it
        // from here on.
        cameraTarget->SetParent(nullptr);
        cameraTarget->transform().SetPosition(FindClosestEnemy());
    }
    if (handOrigin) {
        _cam->SetParent(handOrigin->parent());
        camera.SetPosition(handOrigin->transform().position());
    }
    if (hands) {
        hands->SetParent(_cam.Get());
        if (handPoints)
            hands->transform().SetLocalPosition(handPoints->transform().localPosition());
        if (handPoint)
            hands->transform().SetLocalEulerAngles(handPoint->transform().localEulerAngles());
    }
    camera.SetPosition(transform().position());
    if (cameraTarget)
        camera.SetRotation(
            engine::LookRotation(cameraTarget->transform().position() - camera.position()));
    // Starting the smoothed aim on the real target keeps Hands from sweeping the view over from an
    // old point.
    smoothTarget = cameraTarget ? cameraTarget->transform().position() : camera.position();
    if (handsDynamicMovement) {
        handsDynamicMovement->InitHandsMovement();
        handsDynamicMovement->revive();
    }
    // The camera ends without a parent, because Hands moves it after the hero with a lag. The
    // hands stay attached to it.
    _cam->SetParent(nullptr);
}

// Eases the camera towards the hero and its view towards cameraTarget, which CameraLookAt moves. A
// dead hero leaves the camera where it is.
void Player::Hands() {
    if (!_cam || die) return;
    // A frame of 0.02 seconds covers a tenth of the remaining distance. From 0.2 seconds up the
    // clamp lands exactly on the target instead of beyond it.
    const float follow = engine::Clamp01(engine().time().deltaTime() * 5.0f);
    engine::Transform& camera = _cam->transform();
    camera.SetPosition(engine::Lerp(camera.position(), transform().position(), follow));
    if (cameraTarget)
        smoothTarget = engine::Lerp(smoothTarget, cameraTarget->transform().position(), follow);
    const glm::vec3 look = smoothTarget - camera.position();
    // A zero vector has no direction to turn to, so the rotation is kept.
    if (glm::length(look) > 0.0f) {
        camera.SetRotation(engine::Slerp(camera.rotation(), engine::LookRotation(look),
                                         engine().time().deltaTime() * 10.0f));
    }
    glm::vec3 euler = camera.eulerAngles();
    // Removing the roll keeps the horizon level after the blend of rotations.
    euler.z = 0.0f;
    camera.SetEulerAngles(euler);
}

// Moves the aim point that Hands follows: to the current web anchor while travelling or jumping,
// otherwise to the enemies. After a win only the circle is placed, at the helicopter.
void Player::CameraLookAt() {
    if (win && helicopterPoint) PlaceCircle(helicopterPoint->transform().position());
    if (_fall || win || enemyNumber >= static_cast<int>(enemies.size()) || !cameraTarget) return;
    const float step = cameraSpeed * engine().time().deltaTime();
    engine::Transform& aim = cameraTarget->transform();
    if ((_path && _path->stope) || jump) {
        const float swing = 4.0f * GameFeel::CameraSwing();
        const engine::GameObject* anchors =
            _whatCrane >= 0 && _whatCrane < static_cast<int>(webTargets.size())
                ? webTargets[_whatCrane].Get()
                : nullptr;
        // Running out of web targets or children is a normal case: the aim then goes to the
        // enemies, still at the swing speed.
        if (anchors && _whatChild >= 0 && _whatChild < anchors->childCount()) {
            const glm::vec3 anchor = anchors->child(_whatChild)->transform().position();
            aim.SetPosition(engine::MoveTowards(aim.position(), anchor, swing * step));
            PlaceCircle(anchor);
            return;
        }
        aim.SetPosition(engine::MoveTowards(aim.position(), FindClosestEnemy(), swing * step));
    } else {
        aim.SetPosition(engine::MoveTowards(aim.position(), FindClosestEnemy(), step));
    }
    // With no anchor to point at, the circle is parked far below the scene rather than
    // deactivated, so ForceStop and StartJumping keep control of its active state.
    if (circleInstance) circleInstance->transform().SetPosition({0.0f, -100.0f, 0.0f});
}

void Player::PlaceCircle(const glm::vec3& point) {
    if (!circleInstance || !_cam) return;
    const glm::vec3 forward = _cam->transform().forward();
    // One unit from the point towards the viewer, so that the circle stands in front of what it
    // marks.
    circleInstance->transform().SetPositionAndRotation(point - forward,
                                                       engine::LookRotation(forward));
}

// Gives an average of head positions, not the nearest enemy: heads at x 2 and 4 give 3. The result
// is kept in lastEnemyPoint for calls that find nothing to aim at.
glm::vec3 Player::FindClosestEnemy() {
    const glm::vec3 fallback = cameraTarget ? cameraTarget->transform().position() : lastEnemyPoint;
    const engine::GameObject* group = CurrentGroup();
    if (!group || group->childCount() == 0) return fallback;
    const GameManager* manager = GameManager::Instance.Get();
    // The first level teaches one enemy at a time: the camera keeps to the last one standing.
    const bool firstLevel = manager && manager->world == 1 && manager->level == 1;
    glm::vec3 sum(0.0f);
    int count = 0;
    bool firstCounted = false;
    for (int i = 0; i < group->childCount(); ++i) {
        const engine::GameObject& child = *group->child(i);
        if (const Enemy* enemy = child.GetComponent<Enemy>()) {
            // Enemies with jump set do not pull the aim in this pass, nor do those without a head.
            if (enemy->jump || !enemy->head) continue;
            const glm::vec3 head = enemy->head->transform().position();
            sum = firstLevel ? head : sum + head;
            count = firstLevel ? 1 : count + 1;
            if (i == 0) firstCounted = true;
        } else if (const Boss* boss = child.GetComponent<Boss>(); boss && count == 0) {
            if (boss->head) return boss->head->transform().position();
        }
    }
    if (!firstCounted) {
        for (int i = 0; i < group->childCount(); ++i) {
            const Enemy* enemy = group->child(i)->GetComponent<Enemy>();
            if (!enemy) continue;
            sum +=
                enemy->head ? enemy->head->transform().position() : enemy->transform().position();
            ++count;
        }
    }
    // While the countdown runs, the aim holds the last point. It runs down by one frame's time per
    // call, so it depends on how often this method is called.
    if (nextEnemy > 0.0f) {
        nextEnemy -= engine().time().deltaTime();
        return lastEnemyPoint;
    }
    // A group of nothing but props keeps the aim where it was.
    if (count == 0) return lastEnemyPoint;
    lastEnemyPoint = sum / static_cast<float>(count);
    return lastEnemyPoint;
}

// Goes through the hand animation manager when there is one; otherwise the animator flags are set
// by hand. Either way the hero no longer counts as holding.
void Player::RestPose() {
    if (handAnimationManager) {
        Animation();
    } else {
        SetAnimatorBool("Idle", true);
        SetAnimatorBool("Right", false);
        SetAnimatorBool("Left", false);
    }
    isHolding = false;
}

}  // namespace game
