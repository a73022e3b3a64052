/*
 * Moves the carrier by keeping one distance along the path, advancing it each frame and turning it
 * into a position and rotation; LateStart must run first to set speed and base height.
 */
#include "hero/PathFollower.h"

#include "flow/GameManager.h"
#include "hero/Player.h"
#include "platform/core/Engine.h"
#include "remote/ABTestHandler.h"

namespace game {

void PathFollower::LateStart() {
    const GameManager* manager = GameManager::Instance.Get();
    const ABTestHandler* switches = ABTestHandler::Instance.Get();
    // The first-time player walks world 1's first two levels at half speed.
    const bool firstSteps = manager && manager->world == 1 && switches &&
                            switches->isFTUEVariantEnabled &&
                            (manager->level == 1 || manager->level == 2);
    speed = firstSteps ? 5.0f : 10.0f;
    if (Player* player = Player::Instance.Get()) player->_originalPlayerSpeed = speed;

    if (!pathCreator) pathCreator = engine().FindObjectOfType<engine::PathCreator>();
    // Read before Place() moves the carrier, or the path's own height would be counted in. With a
    // set-up height of 2, a path point at y 3 gives y 5.
    originalHight = transform().position().y;
    if (!pathCreator) return;
    pathCreator->pathUpdated.Subscribe(*this, [this] { OnPathChanged(); });
    Place();
}

void PathFollower::OnUpdate() {
    const Player* player = Player::Instance.Get();
    if (!pathCreator || !stope || (player && player->move)) return;
    distanceTravelled += speed * engine().time().deltaTime();
    Place();
}

void PathFollower::Place() {
    const engine::VertexPath& path = pathCreator->path();
    if (path.empty()) return;
    glm::vec3 point = path.GetPointAtDistance(distanceTravelled, endOfPathInstruction);
    point.y += originalHight;
    transform().SetPositionAndRotation(
        point, path.GetRotationAtDistance(distanceTravelled, endOfPathInstruction));
}

// An edited path changes what a distance means, so the distance nearest to the carrier replaces
// the old one.
void PathFollower::OnPathChanged() {
    distanceTravelled = pathCreator->path().GetClosestDistanceAlongPath(transform().position());
}

}  // namespace game
