/*
 * Polls a box overlap for each sector on the path and raises two kinds of event. Detect updates a
 * sector's occupants and the shared list of occupied sectors, and raises the sector's own event
 * for newcomers. OnUpdate then raises the static event once per pass, however many sectors were
 * entered.
 */
#include "hero/PathColliderSystem.h"

#include <algorithm>

#include "platform/core/Engine.h"
#include "platform/physics/Physics.h"

namespace game {

void PathColliderSystem::OnStart() {
    if (!path) path = GetComponent<engine::PathCreator>();
}

void PathColliderSystem::OnUpdate() {
    detectTime += engine().time().deltaTime();
    if (detectTime < kDetectInterval || !path) return;
    // The remainder is dropped: at 60 frames a second the check falls on every fourth frame, at
    // about 0.067 s.
    detectTime = 0.0f;
    for (ColliderSector& sector : colliderSectors)
        Detect(sector);
    if (isSectorsCollided) {
        isSectorsCollided = false;
        onCollideSectorsEnter.Raise(TriggiredColliderSector);
    }
}

void PathColliderSystem::Detect(ColliderSector& sector) {
    const glm::vec3 centre =
        path->path().GetPointAtTime(sector.EvaluateTime, engine::EndOfPathInstruction::Stop);
    // The overlap takes half extents, so a BoxSize of 2 passes 1; the identity rotation keeps the
    // box aligned to the world axes.
    const int found = engine::Physics::OverlapBoxNonAlloc(
        centre, sector.BoxSize * 0.5f, collidersBuffer, {1, 0, 0, 0}, detectMask);
    sector.isTriggired = found > 0;
    EnterCollider.clear();
    for (engine::Handle<engine::Collider>& slot : collidersBuffer) {
        if (slot) EnterCollider.push_back(slot);
        // The buffer serves all sectors in turn, so each slot is emptied before the next query.
        slot = nullptr;
    }
    const auto listed =
        std::find(TriggiredColliderSector.begin(), TriggiredColliderSector.end(), &sector);
    if (sector.isTriggired && listed == TriggiredColliderSector.end()) {
        // The list holds addresses into colliderSectors, so that vector must not reallocate while
        // sectors are listed.
        TriggiredColliderSector.push_back(&sector);
        isSectorsCollided = true;
    } else if (!sector.isTriggired && listed != TriggiredColliderSector.end()) {
        TriggiredColliderSector.erase(listed);
    }
    sector.collidersEnter = EnterCollider;
    // Leaving keeps triggedColliders and enteredCount, so the same lone collider coming back
    // raises no second sector event.
    if (!sector.isTriggired) return;

    const auto known = [&sector](const engine::Handle<engine::Collider>& collider) {
        return std::find(sector.triggedColliders.begin(), sector.triggedColliders.end(),
                         collider) != sector.triggedColliders.end();
    };
    const bool news = std::any_of(EnterCollider.begin(), EnterCollider.end(),
                                  [&known](const auto& collider) { return !known(collider); });
    // enabled gates just this event; a disabled sector still joins the occupied list.
    const bool report =
        sector.enabled && static_cast<int>(EnterCollider.size()) != sector.enteredCount && news;
    sector.triggedColliders = EnterCollider;
    sector.enteredCount = static_cast<int>(EnterCollider.size());
    // Raised last, so handlers see the updated sector.
    if (report) sector.onCollideSectorEnter.Raise(sector);
}

}  // namespace game
