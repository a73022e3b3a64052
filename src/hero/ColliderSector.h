#pragma once

#include <string>
#include <vector>

#include <glm/vec3.hpp>

#include "platform/core/Event.h"
#include "platform/core/FieldCodec.h"
#include "platform/core/Handle.h"
#include "platform/physics/Collider.h"

namespace game {

// A box on the level path, at a fraction of its length, that reports what enters it. Sectors
// tagged "P" start a jump and those tagged "S" end it.
struct ColliderSector {
    engine::Event<ColliderSector&> onCollideSectorEnter;
    bool enabled = true;
    std::string Tag;
    float EvaluateTime = 0.0f;  // 0 .. 1 along the path
    glm::vec3 BoxSize{2.0f};
    bool isTriggired = false;
    std::vector<engine::Handle<engine::Collider>> collidersEnter;
    std::vector<engine::Handle<engine::Collider>> triggedColliders;
    int enteredCount = 0;
};

}  // namespace game

namespace engine {

// A sector as authored: {"Tag": "P", "EvaluateTime": 0.4, "BoxSize": [2, 2, 2], "enabled": true}.
template <>
struct FieldCodec<game::ColliderSector> {
    static bool Read(const Json& in, game::ColliderSector& out, FieldContext& context);
    static void Write(Json& out, const game::ColliderSector& value, FieldContext& context);
};

}  // namespace engine
