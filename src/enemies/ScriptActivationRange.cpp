/*
 * Enables or disables each ScriptRange by its distance to the hero, at intervals rather than every
 * frame. The list is cached between checks and rebuilt by Collect when it is empty or an entry has
 * died.
 */
#include "enemies/ScriptActivationRange.h"

#include <algorithm>

#include <glm/geometric.hpp>

#include "hero/Player.h"
#include "platform/core/Engine.h"

namespace game {

void ScriptActivationRange::Collect() {
    scriptRanges.clear();
    for (ScriptRange* range : engine().FindObjectsOfType<ScriptRange>(true))
        scriptRanges.emplace_back(range);
}

void ScriptActivationRange::OnUpdate() {
    checkTime += engine().time().deltaTime();
    if (checkTime < CheckRate) return;
    // Reset before the player test, so a missing player is looked up again only after another
    // CheckRate.
    checkTime = 0.0f;
    if (!player) player = Player::Instance;
    if (!player) return;
    const bool lost = std::any_of(scriptRanges.begin(), scriptRanges.end(),
                                  [](const engine::Handle<ScriptRange>& range) { return !range; });
    // Must precede the loop below, which dereferences every handle without a check.
    if (scriptRanges.empty() || lost) Collect();
    const glm::vec3 hero = player->transform().position();
    for (const auto& handle : scriptRanges) {
        ScriptRange& range = *handle;
        const bool near = glm::distance(range.transform().position(), hero) < ActivateRange;
        range.SetEnabled(near);
        if (!near && range._rigidbody) range._rigidbody->Sleep();
    }
}

}  // namespace game
