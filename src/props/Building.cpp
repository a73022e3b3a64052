/*
 * Moves façades upwards in late update and wraps them round to the bottom, between limits that
 * OnStart takes from the first and last entries.
 */
#include "props/Building.h"

#include "platform/core/Engine.h"
#include "platform/core/Transform.h"
#include "platform/log/Log.h"

namespace game {

void Building::OnStart() {
    if (buildings.empty() || !buildings.front() || !buildings.back()) {
        engine::Log::Warning("Building: '{}' has no façades to scroll", gameObject().name());
        // The limits stay unset here, so the list is emptied to give OnLateUpdate nothing to move.
        buildings.clear();
        return;
    }
    _height = buildings.front()->transform().position().y;
    _low = buildings.back()->transform().position().y;
}

void Building::OnLateUpdate() {
    const float rise = speed * engine().time().deltaTime();
    for (const auto& facade : buildings) {
        if (!facade) continue;
        engine::Transform& moved = facade->transform();
        glm::vec3 at = moved.position() + rise * moved.up();
        // With _height 10, buildingHeight 5 and _low -20, a façade reaching 15.2 restarts at -20;
        // the extra 0.2 is dropped.
        if (at.y > _height + buildingHeight) at.y = _low;
        moved.SetPosition(at);
    }
}

}  // namespace game
