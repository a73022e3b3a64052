/*
 * Keeps one state per shadow-casting renderer between frames and compares it with the renderer's
 * present matrix and mesh. Update must run before IsStill in a frame, since IsStill only reads the
 * flag that Update last set.
 */
#include "platform/render/StillCasters.h"

#include "platform/core/Transform.h"
#include "platform/render/MeshRenderer.h"

namespace engine {

bool StillCasters::Update(const std::vector<MeshRenderer*>& renderers, const glm::mat4& lightView) {
    bool stale = frame_ == 0 || lightView != lightView_;
    lightView_ = lightView;
    ++frame_;
    for (const MeshRenderer* renderer : renderers) {
        if (!renderer->castShadows || !renderer->mesh) continue;
        const glm::mat4& model = renderer->transform().localToWorldMatrix();
        const Mesh* mesh = renderer->mesh.get();
        auto [entry, added] = states_.try_emplace(renderer, State{model, mesh, 0, false, frame_});
        // A renderer seen for the first time starts with a count of 0. If nothing changes it
        // reaches 10 on its 11th frame and joins the kept map then.
        State& state = entry->second;
        state.seen = frame_;
        if (added) continue;
        if (state.model == model && state.mesh == mesh) {
            ++state.stillFrames;
        } else {
            state.model = model;
            state.mesh = mesh;
            state.stillFrames = 0;
            stale = stale || state.kept;
            state.kept = false;
        }
        if (!state.kept && state.stillFrames >= kSettleFrames) {
            state.kept = true;
            stale = true;
        }
    }
    // Renderers that left the list, lost their mesh or stopped casting were not stamped this
    // frame. Only those in the kept map make it stale.
    std::erase_if(states_, [&](const auto& item) {
        if (item.second.seen == frame_) return false;
        stale = stale || item.second.kept;
        return true;
    });
    return stale;
}

bool StillCasters::IsStill(const MeshRenderer& caster) const {
    auto found = states_.find(&caster);
    return found != states_.end() && found->second.kept;
}

}  // namespace engine
